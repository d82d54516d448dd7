// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProjectVelm.h"

#include "app/UnitInfo.h"
#include "app/UnitStart.h"
#include "introduction/UnitVelm.h"
#include "magnetic/UnitMagnet1.h"
#include "magnetic/UnitMagnet2.h"
#include "penetrant/UnitFarbe1.h"
#include "penetrant/UnitFarbe2.h"
#include "ultrasonic/UnitUS1.h"
#include "ultrasonic/UnitUS2.h"
#include "ultrasonic/UnitUS3.h"
#include "ultrasonic/UnitUSa.h"
#include "xray/UnitRoentgen1.h"
#include "xray/UnitRoentgen2.h"
#include "xray/UnitRoentgenA.h"

using namespace vcl;

void CreateForms() {
    Application.CreateForm(FormHaupt);
    Application.CreateForm(FormVelm);
    Application.CreateForm(FormUS1);
    Application.CreateForm(FormUS2);
    Application.CreateForm(FormUSa);
    Application.CreateForm(FormRoentgenA);
    Application.CreateForm(FormRoentgen1);
    Application.CreateForm(FormRoentgen2);
    Application.CreateForm(FormFarbe1);
    Application.CreateForm(FormFarbe2);
    Application.CreateForm(FormMagnet1);
    Application.CreateForm(FormMagnet2);
    Application.CreateForm(FormInfo);
    Application.CreateForm(FormUS3);
}
