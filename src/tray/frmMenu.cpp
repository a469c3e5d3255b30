#include "tray/frmMenu.h"
