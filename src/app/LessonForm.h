// The frame every lesson window shares: scale factors, size and place, the green
// background band, the status bar, "&Ende" and the hidden "ESC", and PaintBoxHaupt.
#pragma once

#include "Controls.h"
#include "Forms.h"
#include "Graphics.h"
#include "Menus.h"

using namespace vcl;

// A tool window opened modally from the main window, closed by "&Ende" or Esc.
class TToolForm : public TForm {
  public:
    TMainMenu MainMenu1;
    TMenuItem Ende1{QStringLiteral("&Ende")};
    TMenuItem ESC1{QStringLiteral("ESC")};

    void Ende1Click(TObject* Sender);
    void ESC1Click(TObject* Sender);

  protected:
    TToolForm();
    virtual void FormCreate(TObject* Sender) = 0;
};

// The rows of the frame's table of lesson windows.
enum class TLesson {
    Velm,
    USa,
    US1,
    US2,
    RoentgenA,
    Roentgen1,
    Roentgen2,
    Farbe1,
    Farbe2,
    Magnet1,
    Magnet2,
    US3,
};

class TLessonForm : public TToolForm {
  public:
    double FaktorX = 0;
    double FaktorY = 0;
    int sx(double v) const { return Round(FaktorX * v); }
    int sy(double v) const { return Round(FaktorY * v); }

    TStatusBar StatusBar1{*this};
    TPaintBox PaintBoxHaupt{*this};

    // The scale model, the window's size and place, then PaintBoxHaupt's place.
    void FormCreate(TObject* Sender) override;
    // The background band at the top of the client area.
    void FormPaint(TObject* Sender);

  protected:
    explicit TLessonForm(TLesson lesson);

  private:
    void ScaleAndPlace();
    void PlacePaintBox();
    TLesson lesson_;
};

// A window whose formulas would put its top edge above the screen gets the top 0,
// so that its caption bar and menu bar stay within reach.
int KeepCaptionOnScreen(int top);
