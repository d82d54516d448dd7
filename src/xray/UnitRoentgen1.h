// The animated X-ray tube: electrons rise from the cathode to the anode, turn into
// X-rays that pass a workpiece with a void, and blacken a film.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "frame/LessonForm.h"
#include "frame/TimeControls.h"
#include "platform/Timers.h"

class TFormRoentgen1 : public TLessonForm {
  public:
    TFormRoentgen1();
    vcl::TPaintBox PaintBoxSchwarz{*this};
    vcl::TMenuItem Start1{QStringLiteral("&Start")};
    vcl::TMenuItem Stopp1{QStringLiteral("&Stopp")};
    vcl::TTimer TimerKathode1;
    vcl::TTimer TimerRoentgen1;
    vcl::TTimer TimerKathode2;
    vcl::TTimer TimerRoentgen2;
    TTimeControls Zeitsteuerung{*this,
                                {&TimerKathode1, &TimerRoentgen1, &TimerKathode2, &TimerRoentgen2}};

    using TElektronen = std::array<int, 6>;
    using TStrahlen = std::array<int, 9>;

    // Animation state in pixels of PaintBoxHaupt; it survives closing the window.
    int PunktRadius = 0;
    TElektronen ElektronX1{}, ElektronY1{};
    TElektronen ElektronX2{}, ElektronY2{};
    TStrahlen StrahlX1{}, StrahlY1{};
    TStrahlen StrahlX2{}, StrahlY2{};

    void FormCreate(vcl::TObject* Sender) override;
    void PaintBoxHauptPaint(vcl::TObject* Sender);
    void PaintBoxSchwarzPaint(vcl::TObject* Sender);
    void Start1Click(vcl::TObject* Sender);
    void Stopp1Click(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void TimerKathode1Timer(vcl::TObject* Sender);
    void TimerKathode2Timer(vcl::TObject* Sender);
    void TimerRoentgen1Timer(vcl::TObject* Sender);
    void TimerRoentgen2Timer(vcl::TObject* Sender);

  private:
    // One electron wave and the ray set it turns into at the anode.
    struct TWelle {
        TElektronen& X;
        TElektronen& Y;
        TStrahlen& StrahlX;
        TStrahlen& StrahlY;
        vcl::TTimer& TimerRoentgen;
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

    // The ray sets fly on past an arrival: only where a pass is too short for them.
    bool RaysFlyOnPastArrival() const;
    void ElektronenTakt(const TWelle& Welle);
    void StrahlenTakt(const TStrahlenSatz& Satz);
    void SetzeStartpositionen(TElektronen& X, TElektronen& Y) const;
    template <std::size_t N>
    void ZeichnePunkte(const std::array<int, N>& X, const std::array<int, N>& Y);
    void ZeichneSchwaerzungskurve();
    void StoppeTimer();
};

extern TFormRoentgen1* FormRoentgen1;
