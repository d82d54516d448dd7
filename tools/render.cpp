// Renders one window of the program headlessly and writes it as a PNG: creates the
// windows at a given screen size on the offscreen platform, opens the window, plays
// menu commands, timer ticks, keys and mouse moves, and saves the client area.
//
//   velm_render --screen 800x600 --window FormUS1 --menu "&Impuls" --ticks 198
//               [--key space] --out us1.png [--whole]
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ProgramWindows.h"
#include "TestSupport.h"
#include "app/ProjectVelm.h"

using namespace vcl;

namespace {

TMenuItem* FindItem(const std::vector<TMenuItem*>& items, const QString& caption) {
    for (TMenuItem* item : items) {
        if (item->Caption == caption) return item;
        if (TMenuItem* found = FindItem(item->Items(), caption)) return found;
    }
    return nullptr;
}

// Key names as xdotool spells them.
int KeyCode(const QString& name) {
    if (name == u"space") return Qt::Key_Space;
    if (name == u"Right") return Qt::Key_Right;
    if (name == u"minus") return Qt::Key_Minus;
    if (name == u"plus") return Qt::Key_Plus;
    return 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: velm_render --screen WxH --window NAME [--menu CAPTION] [--ticks N]\n"
                 "                   [--key space|Right|minus|plus] [--move X,Y] [--whole]\n"
                 "                   --out FILE.png\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    testing_support::UseOffscreenPlatform();
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    int width = 800, height = 600;
    QString window, out;
    bool whole = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--screen" && i + 1 < args.size()) {
            const QStringList size = args[++i].split(u'x');
            if (size.size() != 2) return Usage();
            width = size[0].toInt();
            height = size[1].toInt();
        } else if (args[i] == "--window" && i + 1 < args.size()) {
            window = args[++i];
        } else if (args[i] == "--out" && i + 1 < args.size()) {
            out = args[++i];
        } else if (args[i] == "--whole") {
            whole = true;
        }
    }
    if (window.isEmpty() || out.isEmpty() || width <= 0 || height <= 0) return Usage();

    vcl::Screen.Width = width;
    vcl::Screen.Height = height;
    vcl::Application.Initialize();
    CreateForms();
    const auto windows = testing_support::ProgramWindows();
    const auto entry = std::find_if(windows.begin(), windows.end(),
                                    [&](const auto& w) { return w.name == window.toStdString(); });
    if (entry == windows.end()) {
        std::fprintf(stderr, "velm_render: no window %s\n", qPrintable(window));
        return 2;
    }
    TForm& form = *entry->form;
    if (&form == FormHaupt) {
        form.Show();
    } else {
        form.BeginModal();
    }
    form.Update();

    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--menu" && i + 1 < args.size()) {
            TMenuItem* item = form.Menu ? FindItem(form.Menu->Items, args[++i]) : nullptr;
            if (!item) {
                std::fprintf(stderr, "velm_render: no menu item %s\n", qPrintable(args[i]));
                return 2;
            }
            item->Click();
        } else if (args[i] == "--ticks" && i + 1 < args.size()) {
            const int ticks = args[++i].toInt();
            for (int t = 0; t < ticks; ++t) {
                for (TTimer* timer : entry->timers) {
                    if (timer->Enabled) timer->Tick();
                }
            }
        } else if (args[i] == "--key" && i + 1 < args.size()) {
            const int key = KeyCode(args[++i]);
            if (!key) return Usage();
            form.KeyDown(key);
        } else if (args[i] == "--move" && i + 1 < args.size()) {
            const QStringList xy = args[++i].split(u',');
            if (xy.size() != 2) return Usage();
            form.MouseMove(xy[0].toInt(), xy[1].toInt());
        }
        form.Update();
    }

    QWidget* widget = whole ? form.Window() : form.ClientWidget();
    const QImage image = widget->grab().toImage();
    if (!image.save(out)) {
        std::fprintf(stderr, "velm_render: cannot write %s\n", qPrintable(out));
        return 1;
    }
    vcl::Application.DestroyForms();
    return 0;
}
