// The animated X-ray tube: electrons rise from the cathode to the anode, turn into
// X-rays that pass a workpiece with a void, and blacken a film.
#pragma once

#include <array>

#include "LessonForm.h"
#include "Timers.h"

class TFormRoentgen1 : public TLessonForm {
  public:
    TFormRoentgen1();
    TPaintBox PaintBoxSchwarz{*this};
    TMenuItem Start1{QStringLiteral("&Start")};
    TMenuItem Stopp1{QStringLiteral("&Stopp")};
    TTimer TimerKathode1;
    TTimer TimerRoentgen1;
    TTimer TimerKathode2;
    TTimer TimerRoentgen2;

    using TElektronen = std::array<int, 6>;
    using TStrahlen = std::array<int, 9>;

    // Animation state in pixels of PaintBoxHaupt; it survives closing the window.
    int PunktRadius = 0;
    TElektronen ElektronX1{}, ElektronY1{};
    TElektronen ElektronX2{}, ElektronY2{};
    TStrahlen StrahlX1{}, StrahlY1{};
    TStrahlen StrahlX2{}, StrahlY2{};

    void FormCreate(TObject* Sender) override;
    void PaintBoxHauptPaint(TObject* Sender);
    void PaintBoxSchwarzPaint(TObject* Sender);
    void Start1Click(TObject* Sender);
    void Stopp1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void TimerKathode1Timer(TObject* Sender);
    void TimerKathode2Timer(TObject* Sender);
    void TimerRoentgen1Timer(TObject* Sender);
    void TimerRoentgen2Timer(TObject* Sender);

  private:
    // One electron wave and the ray set it turns into at the anode.
    struct TWelle {
        TElektronen& X;
        TElektronen& Y;
        TStrahlen& StrahlX;
        TStrahlen& StrahlY;
        TTimer& TimerRoentgen;
        bool Erste;  // wave 1 shows the label and starts wave 2
    };
    // One ray set with its steps per tick.
    struct TStrahlenSatz {
        TStrahlen& X;
        TStrahlen& Y;
        const TStrahlen& SchrittX;
        const TStrahlen& SchrittY;
        bool Erster;  // set 1 shows the label and draws the blackening curve
    };

    void ElektronenTakt(const TWelle& Welle);
    void StrahlenTakt(const TStrahlenSatz& Satz);
    void SetzeStartpositionen(TElektronen& X, TElektronen& Y) const;
    template <std::size_t N>
    void ZeichnePunkte(const std::array<int, N>& X, const std::array<int, N>& Y);
    void ZeichneSchwaerzungskurve();
    // A line between two points in design units.
    void Linie(TCanvas& Canvas, int x1, int y1, int x2, int y2) const;
    void StoppeTimer();
};

extern TFormRoentgen1* FormRoentgen1;
