#include "UnitMagnet1.h"

TFormMagnet1* FormMagnet1 = nullptr;

namespace {

constexpr TTextLine kLines[] = {
    {30, "Das Magnetpulververfahren ist zur Lokalisierung von Oberflächenrissen"},
    {70, "und von Rissen dicht unter der Oberfläche geeignet. Über die Tiefe eines"},
    {110, "Fehlers gibt es jedoch keine Auskunft."},

    {160, "Dieses Verfahren setzt voraus, dass im Werkstück ein magnetischer Fluss"},
    {200, "erzeugt wird. Es ist daher nur bei ferromagnetischen Stoffen anwendbar."},

    {250, "Das Verfahren beruht auf dem physikalischen Effekt der Feldverdrängung"},
    {290, "durch Risse, Schlackeneinschlüsse, Lunker oder andere Werkstofffehler."},
};

constexpr TTextPage kPage{20, TFontScale::FaktorY, kLines};

}  // namespace

TFormMagnet1::TFormMagnet1() : TTextPageForm(TLesson::Magnet1, kPage) {}
