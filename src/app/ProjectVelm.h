// Program start: the fourteen windows of the program, created in a fixed order.
#pragma once

// Creates every window, main window first; each window's FormCreate runs once here.
void CreateForms();
