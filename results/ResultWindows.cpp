/*
 * Fills a WindowFactory with functions that make a window for a result node, in two passes. The
 * first adds the explicit pairs of kResultWindows, node type to window class. The second goes
 * through the result types of the model kinds and, where the factory has no entry yet, lets
 * baseWindowOf choose a general window by the ancestry of the node class. The factory is the only
 * state the passes share, and their order matters: the second fills just the gaps it finds, so the
 * specific windows have to be in place before it runs.
 */
#include "results/ResultWindows.h"

#include <memory>

#include "base/WindowFactory.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/models/ModelKinds.h"
#include "nodes/models/results/NodeModelBetaCoefficientsBase.h"
#include "nodes/models/results/NodeModelBiplotBase.h"
#include "nodes/models/results/NodeModelExteriorXYLoadingsBase.h"
#include "nodes/models/results/NodeModelInfluence2Base.h"
#include "nodes/models/results/NodeModelLeverageHotellingT2Base.h"
#include "nodes/models/results/NodeModelLoadingBase.h"
#include "nodes/models/results/NodeModelLoadingWeightsBase.h"
#include "nodes/models/results/NodeModelOLoadingBase.h"
#include "nodes/models/results/NodeModelOScoreBase.h"
#include "nodes/models/results/NodeModelPredictedReferenceBase.h"
#include "nodes/models/results/NodeModelResidualsBase.h"
#include "nodes/models/results/NodeModelScoresBase.h"
#include "nodes/models/results/NodeModelSplotBase.h"
#include "nodes/models/results/NodeModelXOrY_ERCalValBase.h"
#include "nodes/models/results/NodeModelXYERCalValBase.h"
#include "nodes/models/results/NodeModelXYLoadingsBase.h"
#include "nodes/models/results/NodeMLRBetaCoefficients.h"
#include "nodes/models/results/NodeMLRPredictedReference.h"
#include "nodes/models/results/NodeOPLSResultPlots.h"
#include "nodes/models/results/NodePCABiPlot.h"
#include "nodes/models/results/NodePCACalValERSamples.h"
#include "nodes/models/results/NodePCAExplained.h"
#include "nodes/models/results/NodePCAInfluence.h"
#include "nodes/models/results/NodePCAInfluence2.h"
#include "nodes/models/results/NodePCALeverageHotellingT2.h"
#include "nodes/models/results/NodePCALoading.h"
#include "nodes/models/results/NodePCAResiduals.h"
#include "nodes/models/results/NodePCAScores.h"
#include "nodes/models/results/NodePCRBetaCoefficients.h"
#include "nodes/models/results/NodePCRBiPlot.h"
#include "nodes/models/results/NodePCRExteriorXYLoadings.h"
#include "nodes/models/results/NodePCRInfluence2.h"
#include "nodes/models/results/NodePCRLeverageHotellingT2.h"
#include "nodes/models/results/NodePCRLoading.h"
#include "nodes/models/results/NodePCRPredictedReference.h"
#include "nodes/models/results/NodePCRResiduals.h"
#include "nodes/models/results/NodePCRScores.h"
#include "nodes/models/results/NodePCRXOrY_ERCalVal.h"
#include "nodes/models/results/NodePCRXYERCalVal.h"
#include "nodes/models/results/NodePCRXYLoadings.h"
#include "nodes/models/results/NodePLSBetaCoefficients.h"
#include "nodes/models/results/NodePLSBiPlot.h"
#include "nodes/models/results/NodePLSDAResultPlots.h"
#include "nodes/models/results/NodePLSExteriorXYLoadings.h"
#include "nodes/models/results/NodePLSInfluence2.h"
#include "nodes/models/results/NodePLSLeverageHotellingT2.h"
#include "nodes/models/results/NodePLSLoading.h"
#include "nodes/models/results/NodePLSLoadingWeights.h"
#include "nodes/models/results/NodePLSPredictedReference.h"
#include "nodes/models/results/NodePLSResiduals.h"
#include "nodes/models/results/NodePLSScores.h"
#include "nodes/models/results/NodePLSXOrY_ERCalVal.h"
#include "nodes/models/results/NodePLSXYERCalVal.h"
#include "nodes/models/results/NodePLSXYLoadings.h"
#include "results/BetaCoefficientsWindows.h"
#include "results/ExplainedVarianceWindows.h"
#include "results/InfluenceWindows.h"
#include "results/LeverageHotellingT2Windows.h"
#include "results/LoadingWeightsWindows.h"
#include "results/LoadingWindows.h"
#include "results/MdiModelBetaCoefficientsBase.h"
#include "results/MdiModelBiPlotBase.h"
#include "results/MdiModelExteriorXYLoadingsBase.h"
#include "results/MdiModelInfluence2Base.h"
#include "results/MdiModelLeverageHotellingsT2Base.h"
#include "results/MdiModelLoadingBase.h"
#include "results/MdiModelLoadingWeightsBase.h"
#include "results/MdiModelOrthBiPlotBase.h"
#include "results/MdiModelOrthOLoadingsBase.h"
#include "results/MdiModelOrthOScoreBase.h"
#include "results/MdiModelOrthSplotBase.h"
#include "results/MdiModelPredictedReferenceBase.h"
#include "results/MdiModelResidualsBase.h"
#include "results/MdiModelScoresBase.h"
#include "results/MdiModelXOrY_ERCalValBase.h"
#include "results/MdiModelXYERCalValBase.h"
#include "results/MdiModelXYLoadingsBase.h"
#include "results/OrthSplotWindows.h"
#include "results/PredictedReferenceWindows.h"
#include "results/ResidualsWindows.h"
#include "results/SampleVarianceWindows.h"
#include "results/ScoresWindows.h"
#include "results/XYLoadingsWindows.h"

using namespace KVB::Interfaces;

namespace {

// Gives every window class a maker of one common signature. A constructor has no address that
// could stand in a table, but each instantiation of this template does, and all of them are plain
// MdiChild* (*)(NodeBase*) pointers. Window must convert to MdiChild and have a constructor that
// takes a page and a node; a class lacking either fails to compile at the table row that names it.
// Rows naming the same class, such as the four with MdiModelBiPlotBase, share one instantiation.
template <class Window>
MdiChild* makeResultWindow(NodeBase* node)
{
    // The null stands in the place of the Plot page, so a window class used with this template has
    // to work without one. The node is passed on unchecked. The new window is returned as a raw
    // pointer and nothing in this file deletes it, so it is the caller's to place or destroy.
    return new Window(nullptr, node);
}

// The window class each result node type opens as.
const struct
{
    // The key under which the row enters the factory. It is read from the node class's own Type
    // constant, so a row follows when that code changes. The rows name different node classes, and
    // their order has no meaning as long as the codes differ.
    int type;
    // The maker for nodes of this type. Type and window are paired by hand: the maker takes any
    // NodeBase, so a row that joins a node with the wrong window still compiles. For example, the
    // first row makes a node of type NodePCAScores::Type open through new MdiPCAScores(nullptr,
    // node).
    MdiChild* (*make)(NodeBase*);
} kResultWindows[] = {
    // Scores.
    {NodePCAScores::Type, &makeResultWindow<MdiPCAScores>},
    {NodePCRScores::Type, &makeResultWindow<MdiPCRScores>},
    {NodePLSScores::Type, &makeResultWindow<MdiPLSScores>},
    {NodePLSDAScores::Type, &makeResultWindow<MdiPLSDAScores>},
    // Loadings.
    {NodePCALoading::Type, &makeResultWindow<MdiPCALoadings>},
    {NodePCRLoading::Type, &makeResultWindow<MdiPCRLoading>},
    {NodePLSLoading::Type, &makeResultWindow<MdiPLSLoading>},
    {NodePLSDALoading::Type, &makeResultWindow<MdiPLSDALoading>},
    {NodeOPLSLoading::Type, &makeResultWindow<MdiOPLSLoading>},
    {NodeOPLSDALoading::Type, &makeResultWindow<MdiOPLSDALoading>},
    // Hotelling T² and leverage.
    {NodePCALeverageHotellingT2::Type, &makeResultWindow<MdiPCALeverageHotellingT2>},
    {NodePCRLeverageHotellingT2::Type, &makeResultWindow<MdiPCRLeverageHotellingT2>},
    {NodePLSLeverageHotellingT2::Type, &makeResultWindow<MdiPLSLeverageHotellingT2>},
    {NodePLSDALeverageHotellingT2::Type, &makeResultWindow<MdiPLSDALeverageHotellingT2>},
    // Biplots of PCA, PCR, PLS and PLS-DA (no class per model kind).
    {NodePCABiPlot::Type, &makeResultWindow<MdiModelBiPlotBase>},
    {NodePCRBiPlot::Type, &makeResultWindow<MdiModelBiPlotBase>},
    {NodePLSBiPlot::Type, &makeResultWindow<MdiModelBiPlotBase>},
    {NodePLSDABiPlot::Type, &makeResultWindow<MdiModelBiPlotBase>},
    // Loading weights.
    {NodePLSLoadingWeights::Type, &makeResultWindow<MdiPLSLoadingWeights>},
    {NodePLSDALoadingWeights::Type, &makeResultWindow<MdiPLSDALoadingWeights>},
    // Q residuals per sample.
    {NodePCAResiduals::Type, &makeResultWindow<MdiPCAResiduals>},
    {NodePCRResiduals::Type, &makeResultWindow<MdiPCRResiduals>},
    {NodePLSResiduals::Type, &makeResultWindow<MdiPLSResiduals>},
    {NodePLSDAResiduals::Type, &makeResultWindow<MdiPLSDAResiduals>},
    // Explained and residual variance per component.
    {NodePCAExplained::Type, &makeResultWindow<MdiPCAExplained>},
    {NodePCRXYERCalVal::Type, &makeResultWindow<MdiPCRXYERCalVal>},
    {NodePLSXYERCalVal::Type, &makeResultWindow<MdiPLSXYERCalVal>},
    {NodePLSDAXYERCalVal::Type, &makeResultWindow<MdiPLSDAXYERCalVal>},
    // Explained and residual variance per sample.
    {NodePCACalValERSamples::Type, &makeResultWindow<MdiPCACalValERSamples>},
    {NodePCRXOrY_ERCalVal::Type, &makeResultWindow<MdiPCRXOrY_ERCalVal>},
    {NodePLSXOrY_ERCalVal::Type, &makeResultWindow<MdiPLSXOrY_ERCalVal>},
    {NodePLSDAXOrY_ERCalVal::Type, &makeResultWindow<MdiPLSDAXOrY_ERCalVal>},
    // Influence.
    {NodePCAInfluence::Type, &makeResultWindow<MdiPCAInfluence>},
    {NodePCAInfluence2::Type, &makeResultWindow<MdiPCAInfluence2>},
    {NodePCRInfluence2::Type, &makeResultWindow<MdiPCRInfluence2>},
    {NodePLSInfluence2::Type, &makeResultWindow<MdiPLSInfluence2>},
    {NodePLSDAInfluence2::Type, &makeResultWindow<MdiPLSDAInfluence2>},
    // X and Y loadings over the variables.
    {NodePCRExteriorXYLoadings::Type, &makeResultWindow<MdiPCRExteriorXYLoadings>},
    {NodePLSExteriorXYLoadings::Type, &makeResultWindow<MdiPLSExteriorXYLoadings>},
    {NodePLSDAExteriorXYLoadings::Type, &makeResultWindow<MdiPLSDAExteriorXYLoadings>},
    // X and Y loadings, component against component.
    {NodePCRXYLoadings::Type, &makeResultWindow<MdiPCRXYLoadings>},
    {NodePLSXYLoadings::Type, &makeResultWindow<MdiPLSXYLoadings>},
    {NodePLSDAXYLoadings::Type, &makeResultWindow<MdiPLSDAXYLoadings>},
    // Regression coefficients.
    {NodePCRBetaCoefficients::Type, &makeResultWindow<MdiPCRBetaCoefficients>},
    {NodePLSBetaCoefficients::Type, &makeResultWindow<MdiPLSBetaCoefficients>},
    {NodePLSDABetaCoefficients::Type, &makeResultWindow<MdiPLSDABetaCoefficients>},
    {NodeMLRBetaCoefficients::Type, &makeResultWindow<MdiMLRBetaCoefficients>},
    // Predicted versus reference.
    {NodePCRPredictedReference::Type, &makeResultWindow<MdiPCRPredictedReference>},
    {NodePLSPredictedReference::Type, &makeResultWindow<MdiPLSPredictedReference>},
    {NodePLSDAPredictedReference::Type, &makeResultWindow<MdiPLSDAPredictedReference>},
    {NodeMLRPredictedReference::Type, &makeResultWindow<MdiMLRPredictedReference>},
    // O-PLS and O-PLS-DA, over the variables: regression coefficients, X and Y
    // loadings, loading weights, loadings scatter, orthogonal loadings.
    {NodeOPLSDABetaCoefficients::Type, &makeResultWindow<MdiOPLSDABetaCoefficients>},
    {NodeOPLSBetaCoefficients::Type, &makeResultWindow<MdiOPLSBetaCoefficients>},
    {NodeOPLSDAExteriorXYLoadings::Type, &makeResultWindow<MdiOPLSDAExteriorXYLoadings>},
    {NodeOPLSExteriorXYLoadings::Type, &makeResultWindow<MdiOPLSExteriorXYLoadings>},
    {NodeOPLSLoadingWeights::Type, &makeResultWindow<MdiOPLSLoadingWeights>},
    {NodeOPLSDALoadingWeights::Type, &makeResultWindow<MdiOPLSDALoadingWeights>},
    {NodeOPLSDAXYLoadings::Type, &makeResultWindow<MdiOPLSDAXYLoadings>},
    {NodeOPLSXYLoadings::Type, &makeResultWindow<MdiOPLSXYLoadings>},
    {NodeOPLSOLoading::Type, &makeResultWindow<MdiOPLSOLoading>},
    {NodeOPLSDAOLoading::Type, &makeResultWindow<MdiOPLSDAOLoading>},
    // O-PLS and O-PLS-DA, over the samples: Hotelling T² and leverage,
    // residuals, influence, predicted versus reference, orthogonal scores.
    {NodeOPLSLeverageHotellingT2::Type, &makeResultWindow<MdiOPLSLeverageHotellingT2>},
    {NodeOPLSDALeverageHotellingT2::Type, &makeResultWindow<MdiOPLSDALeverageHotellingT2>},
    {NodeOPLSResiduals::Type, &makeResultWindow<MdiOPLSResiduals>},
    {NodeOPLSDAResiduals::Type, &makeResultWindow<MdiOPLSDAResiduals>},
    {NodeOPLSInfluence2::Type, &makeResultWindow<MdiOPLSInfluence2>},
    {NodeOPLSDAInfluence2::Type, &makeResultWindow<MdiOPLSDAInfluence2>},
    {NodeOPLSPredictedReference::Type, &makeResultWindow<MdiOPLSPredictedReference>},
    {NodeOPLSDAPredictedReference::Type, &makeResultWindow<MdiOPLSDAPredictedReference>},
    {NodeOPLSOScore::Type, &makeResultWindow<MdiOPLSOScore>},
    {NodeOPLSDAOScore::Type, &makeResultWindow<MdiOPLSDAOScore>},
    // O-PLS and O-PLS-DA scatters and variances: biplot (no class per model
    // kind), scores, S-plot, sample and component variance.
    {NodeOPLSBiPlot::Type, &makeResultWindow<MdiModelOrthBiPlotBase>},
    {NodeOPLSDABiPlot::Type, &makeResultWindow<MdiModelOrthBiPlotBase>},
    {NodeOPLSScores::Type, &makeResultWindow<MdiOPLSScores>},
    {NodeOPLSDAScores::Type, &makeResultWindow<MdiOPLSDAScores>},
    {NodeOPLSSplot::Type, &makeResultWindow<MdiModelOPLSSplot>},
    {NodeOPLSDASplot::Type, &makeResultWindow<MdiModelOPLSDASplot>},
    {NodeOPLSXOrY_ERCalVal::Type, &makeResultWindow<MdiOPLSXOrY_ERCalVal>},
    {NodeOPLSDAXOrY_ERCalVal::Type, &makeResultWindow<MdiOPLSDAXOrY_ERCalVal>},
    {NodeOPLSXYERCalVal::Type, &makeResultWindow<MdiOPLSXYERCalVal>},
    {NodeOPLSDAXYERCalVal::Type, &makeResultWindow<MdiOPLSDAXYERCalVal>},
};

// The window base of each kind of result: a result node of a model kind
// that has no window class of its own opens in the base of its typed class.
const struct
{
    // The typed node base that a node's class must be or derive from for the row to apply. Rows
    // are tried from the top and the first match wins, so if one of these bases ever derives from
    // another, the more derived one must come first. A base added here needs its own Q_OBJECT:
    // without it staticMetaObject is the one inherited from its parent, and the row would match
    // everything below that parent.
    const QMetaObject* node;
    // Has the same signature as the maker in kResultWindows, so baseWindowOf can return it and the
    // factory can take it as it is. The scores row makes MdiModelScoresBase, not the
    // MdiModelOrthScoresBase behind the O-PLS scores windows, so a type that falls back on this
    // row gets the plain scores window even if its model is an orthogonal one.
    MdiChild* (*make)(NodeBase*);
} kBaseWindows[] = {
    {&NodeModelScoresBase::staticMetaObject, &makeResultWindow<MdiModelScoresBase>},
    {&NodeModelLoadingBase::staticMetaObject, &makeResultWindow<MdiModelLoadingBase>},
    {&NodeModelLeverageHotellingT2Base::staticMetaObject, &makeResultWindow<MdiModelLeverageHotellingsT2Base>},
    {&NodeModelBiplotBase::staticMetaObject, &makeResultWindow<MdiModelBiPlotBase>},
    {&NodeModelLoadingWeightsBase::staticMetaObject, &makeResultWindow<MdiModelLoadingWeightsBase>},
    {&NodeModelResidualsBase::staticMetaObject, &makeResultWindow<MdiModelResidualsBase>},
    {&NodeModelXYERCalValBase::staticMetaObject, &makeResultWindow<MdiModelXYERCalValBase>},
    {&NodeModelXOrY_ERCalValBase::staticMetaObject, &makeResultWindow<MdiModelXOrY_ERCalValBase>},
    {&NodeModelInfluence2Base::staticMetaObject, &makeResultWindow<MdiModelInfluence2Base>},
    {&NodeModelExteriorXYLoadingsBase::staticMetaObject, &makeResultWindow<MdiModelExteriorXYLoadingsBase>},
    {&NodeModelXYLoadingsBase::staticMetaObject, &makeResultWindow<MdiModelXYLoadingsBase>},
    {&NodeModelBetaCoefficientsBase::staticMetaObject, &makeResultWindow<MdiModelBetaCoefficientsBase>},
    {&NodeModelPredictedReferenceBase::staticMetaObject, &makeResultWindow<MdiModelPredictedReferenceBase>},
    {&NodeModelOLoadingBase::staticMetaObject, &makeResultWindow<MdiModelOrthOLoadingsBase>},
    {&NodeModelOScoreBase::staticMetaObject, &makeResultWindow<MdiModelOrthOScoreBase>},
    {&NodeModelSplotBase::staticMetaObject, &makeResultWindow<MdiModelOrthSplotBase>},
};

// The window base for a result node type, or null when its node is no typed
// result plot.
MdiChild* (*baseWindowOf(int type))(NodeBase*)
{
    // A type code alone does not tell the node's class, so a real node is made just to ask for its
    // meta-object. The unique_ptr destroys it on every return path, and the maker that is returned
    // keeps no link to it. The constructor and destructor of the node therefore run once per
    // lookup, outside any use of the node, and a node type reached from here has to bear that.
    const std::unique_ptr<NodeBase> probe(NodeFactrory::CreateNode(type));
    // A code for which no node comes back skips the search. Otherwise metaObject() gives the class
    // the node really has, and inherits() is true for that class itself as well as for its
    // ancestors. For example, a node derived from NodeModelResidualsBase and from none of the
    // bases listed earlier fails the first five rows, matches the sixth and yields
    // makeResultWindow<MdiModelResidualsBase>.
    if (probe)
        for (const auto& w : kBaseWindows)
            if (probe->metaObject()->inherits(w.node))
                return w.make;
    // Reached in two cases the caller cannot tell apart: no node could be made for the code, or
    // its class derives from none of the listed bases.
    return nullptr;
}

} // namespace

// Adds its rows without asking factory.has(), unlike registerResultBaseWindows. It belongs before
// that function: run afterwards, the fallback pass could already have put a plain base window
// under a type that has its own class here.
void registerResultWindows(WindowFactory& factory)
{
    // Only a code and a function pointer are handed over, so registering makes no window and no
    // node. The window's constructor runs later, when the maker is called with the node to show.
    for (const auto& w : kResultWindows)
        factory.add(w.type, w.make);
}

// Works from what the factory holds at the moment of the call. A window registered earlier keeps
// its type, while one registered later meets a type that may already be taken by a general window.
// A new model kind gets its fallback windows by listing its types in resultTypes and deriving its
// nodes from the typed bases; no row has to be added here for it.
void registerResultBaseWindows(WindowFactory& factory)
{
    // The has() test comes before baseWindowOf, which protects the specific windows and also saves
    // making a probe node for a type that is already served. With three result types, of which one
    // is registered, one has a node derived from NodeModelSplotBase and one has a node of no typed
    // base, the first is skipped, the second gets MdiModelOrthSplotBase and the third stays
    // without an entry. The kind pointers are used unchecked, so the list must hold no null.
    for (const ModelKind* kind : ModelKinds::all())
        for (int type : kind->resultTypes)
            if (!factory.has(type))
                if (auto make = baseWindowOf(type))
                    factory.add(type, make);
}
