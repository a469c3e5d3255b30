#include "breakwindow/frmMessage.h"
