#include "UnitUS1.h"

TFormUS1* FormUS1 = nullptr;

namespace {

// The whole wave front runs to the back wall and back.
constexpr int kAllRows[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

constexpr TPulseEchoLayout kLayout{
    " Ultraschallprüfung mit dem Impuls-Echo-Verfahren: Fehlerfreier Prüfkörper ",
    {270, 190, " Impuls "},
    {270, 190, "  Echo  "},
    {610, 180, " Werkstückdicke "},
    kAllRows,
};

}  // namespace

TFormUS1::TFormUS1() : TPulseEchoForm(TLesson::US1, kLayout) {}
