#pragma once

#include <QVector>

// The fixed lists of further results that the result tabs offer in their
// "Target Name" chooser: which node (type code and tag) is looked up in which
// folder of the model, validation or prediction node, in the order offered.
class ResultLists
{
public:
    // The folder of the result node an entry is looked up in.
    enum Folder { Overview, Orthogonal, Result, Validation, Plots };

    struct Entry
    {
        Folder folder;
        int type;
        const char* tag;
    };
    using List = QVector<Entry>;

    // A type and a tag, looked up under every child of a prediction node.
    struct Pair
    {
        int type;
        const char* tag;
    };
    using Pairs = QVector<Pair>;

    // Modeling: the results of a model of each kind.
    static const List& pls();   // also O-PLS, and the O-PLS-DA prediction
    static const List& pls2();
    static const List& pcr();   // also the PCR validation
    static const List& plsda();
    static const List& pls2da();
    static const List& oplsda();
    static const List& pcamd();

    // Prediction of new samples: pairs looked up under each child.
    static const Pairs& predictionPCAMD();
    static const Pairs& predictionPCR();
    static const Pairs& predictionPLS();
    static const Pairs& predictionPLSDA();   // also PLS2
    static const Pairs& predictionPLS2DA();
    // O-PLS prediction (also the O-PLS validation).
    static const List& predictionOPLS();

    // Validation with reference values.
    static const List& validationPCAMD();
    static const List& validationPLS();
    static const List& validationPLS2();
    static const List& validationPLSDA();
    static const List& validationPLS2DA();
};
