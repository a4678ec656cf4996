#pragma once
// The algorithm library's records that cross the node library's interface.
#include "KVB_OrvaneDLL_CallBackFun_Data.h"
#include "KVB_OrvaneDLL_Control_Data.h"
