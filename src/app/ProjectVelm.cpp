#include "ProjectVelm.h"

#include "UnitFarbe1.h"
#include "UnitFarbe2.h"
#include "UnitInfo.h"
#include "UnitMagnet1.h"
#include "UnitMagnet2.h"
#include "UnitRoentgen1.h"
#include "UnitRoentgen2.h"
#include "UnitRoentgenA.h"
#include "UnitStart.h"
#include "UnitUS1.h"
#include "UnitUS2.h"
#include "UnitUS3.h"
#include "UnitUSa.h"
#include "UnitVelm.h"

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
