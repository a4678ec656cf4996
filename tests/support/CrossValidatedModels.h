#pragma once

#include <QSet>

#include "nodes/models/ModelNodeTypes.h"

// The type codes of the model commands that take a cross-validation: PCA,
// KNN, PCA-MD, PLS2-DA, O-PLS-DA, PCR, MLR, PLS2, O-PLS, PLS, PLS-DA, SVC
// and SVR, whose classes the cross-validation page and Apply Batch take.
// HCA, K-means, SIMCA and the methods not available are not among them.
inline QSet<int> crossValidatedModelCommands()
{
    using namespace KVB::Interfaces::NodeType;
    return {CommandModelPCA,  CommandModelKNN, CommandModelPCAMD, CommandModelPLS2DA, CommandModelOPLSDA,
            CommandModelPCR,  CommandModelMLR, CommandModelPLS2,  CommandModelOPLS,   CommandModelPLS,
            CommandModelPLSDA, CommandModelSVC, CommandModelSVR};
}
