#pragma once
// The algorithm library's records that cross the node library's interface.
#include "algorithms/KVB_OrvaneDLL_CallBackFun_Data.h"
#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
