#include "params/VarSelNoPanel.h"
