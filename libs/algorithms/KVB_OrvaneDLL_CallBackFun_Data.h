#pragma once

#include <armadillo>
#include <map>
#include <memory>
#include <string>

// Progress record of a long computation: how far it is, a line of text, and
// named data series (for instance the RMSE curve of a grid search so far)
// that a progress dialog may draw.
struct KVB_OrvaneDLL_CallBackFun_Data
{
    int totalSteps = 0;
    int currentStep = 0;
    bool overwriteLastLine = false;   // replace the last message line instead of adding one
    std::string message;              // UTF-8
    std::map<std::string, std::shared_ptr<arma::mat>> series;
};

// Progress callback of the algorithm functions: the record and the context
// pointer the caller passed along.
using KVB_OrvaneDLL_CallBackFun = void (*)(const KVB_OrvaneDLL_CallBackFun_Data* data, void* context);
