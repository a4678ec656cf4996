/*
 * Makes the variable selection commands and their result nodes available by type code, and ties
 * the names of default records to the commands. The single function works in three stages:
 * creators for the commands, default entries that map a name to a command code, and creators for
 * the result nodes. A default entry carries a code but no creator, so the class behind a name
 * follows from the creator registered for that code in the first stage. Commands take their codes
 * from NodeType, result nodes from a Type constant in their own class.
 */
#include "nodes/registration/NodeRegistration.h"

#include "nodes/core/NodeFactrory.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/varsel/NodeCommandVarSelVIP.h"
#include "nodes/varsel/NodeCommandVarSelSR.h"
#include "nodes/varsel/NodeCommandVarSelUVE.h"
#include "nodes/varsel/NodeCommandVarSelMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelUnweightedW.h"
#include "nodes/varsel/NodeCommandVarSelWeightedW.h"
#include "nodes/varsel/NodeCommandVarSelFisherCoeff.h"
#include "nodes/varsel/NodeCommandVarSelStepMLR.h"
#include "nodes/varsel/NodeCommandVarSelVIPPLS.h"
#include "nodes/varsel/NodeCommandVarSelVIPPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelVIPOPLS.h"
#include "nodes/varsel/NodeCommandVarSelVIPOPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelVIPPCR.h"
#include "nodes/varsel/NodeCommandVarSelSRPLS.h"
#include "nodes/varsel/NodeCommandVarSelSRPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelSROPLS.h"
#include "nodes/varsel/NodeCommandVarSelSROPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelSRPCR.h"
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSDAUVE.h"
#include "nodes/varsel/NodeCommandVarSelOPLSUVE.h"
#include "nodes/varsel/NodeCommandVarSelOPLSDAUVE.h"
#include "nodes/varsel/NodeCommandVarSelPCRUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSDAMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelOPLSMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelOPLSDAMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelPCRMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelMWPLS.h"
#include "nodes/varsel/NodeCommandVarSelOplsSPlot.h"
#include "nodes/varsel/NodeCommandVarSelOplsDASPlot.h"
#include "nodes/varsel/NodeCommandVarSelCarsPLS.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLS.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVC.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVR.h"
#include "nodes/varsel/NodeCommandVarSelPLS2UVE.h"
#include "nodes/varsel/NodeCommandVarSelPLS2DAUVE.h"
#include "nodes/varsel/NodeCommandVarSelMWPLS2.h"
#include "nodes/varsel/NodeCommandVarSelMWPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelMWPLS2DA.h"
#include "nodes/varsel/NodeVarSelPlots.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

// Each creator is a lambda without captures that allocates a new node per call and returns it as a
// raw pointer. The static_cast fixes the return type to NodeBase*; without it a pointer to the
// concrete class would be deduced, and the lambda would not convert to a plain NodeBase* (*)().
// The cast also stops the build if a class doesn't derive from NodeBase. It can't tell one node
// class from another, though, so a wrong class beside a code still compiles.
void registerVarSelNodes()
{
    // The first six codes name no model, as with CommandVarSelVIP beside the later
    // CommandVarSelVIPPLS. Their classes are created directly like the others, so they have to
    // stay non-abstract. None of the six gets a default entry further down.
    NodeFactrory::registerType(NodeType::CommandVarSel, [] { return static_cast<NodeBase*>(new NodeCommandVarSel()); });
    // The include list has no header named after NodeCommandVarSelXY; its declaration comes in
    // through one of the others, so an include that looks unused may still be needed.
    NodeFactrory::registerType(NodeType::CommandVarSelXY, [] { return static_cast<NodeBase*>(new NodeCommandVarSelXY()); });
    NodeFactrory::registerType(NodeType::CommandVarSelVIP, [] { return static_cast<NodeBase*>(new NodeCommandVarSelVIP()); });
    NodeFactrory::registerType(NodeType::CommandVarSelSR, [] { return static_cast<NodeBase*>(new NodeCommandVarSelSR()); });
    NodeFactrory::registerType(NodeType::CommandVarSelUVE, [] { return static_cast<NodeBase*>(new NodeCommandVarSelUVE()); });
    NodeFactrory::registerType(NodeType::CommandVarSelMCUVE, [] { return static_cast<NodeBase*>(new NodeCommandVarSelMCUVE()); });
    // This code and the next three name no model either, but unlike the six above each of them has
    // a default entry below.
    NodeFactrory::registerType(NodeType::CommandVarSelUnweightedW, [] { return static_cast<NodeBase*>(new NodeCommandVarSelUnweightedW()); });
    NodeFactrory::registerType(NodeType::CommandVarSelWeightedW, [] { return static_cast<NodeBase*>(new NodeCommandVarSelWeightedW()); });
    NodeFactrory::registerType(NodeType::CommandVarSelFisherCoeff, [] { return static_cast<NodeBase*>(new NodeCommandVarSelFisherCoeff()); });
    NodeFactrory::registerType(NodeType::CommandVarSelStepMLR, [] { return static_cast<NodeBase*>(new NodeCommandVarSelStepMLR()); });
    // For VIP the model is part of the code: PLS, PLSDA, OPLS, OPLSDA and PCR each have a code and
    // a class. A further model therefore needs a new code with its own creator, and a default
    // entry as well if the parameter dialogs are to show and store its settings.
    NodeFactrory::registerType(NodeType::CommandVarSelVIPPLS, [] { return static_cast<NodeBase*>(new NodeCommandVarSelVIPPLS()); });
    NodeFactrory::registerType(NodeType::CommandVarSelVIPPLSDA, [] { return static_cast<NodeBase*>(new NodeCommandVarSelVIPPLSDA()); });
    NodeFactrory::registerType(NodeType::CommandVarSelVIPOPLS, [] { return static_cast<NodeBase*>(new NodeCommandVarSelVIPOPLS()); });
    NodeFactrory::registerType(NodeType::CommandVarSelVIPOPLSDA, [] { return static_cast<NodeBase*>(new NodeCommandVarSelVIPOPLSDA()); });
    NodeFactrory::registerType(NodeType::CommandVarSelVIPPCR, [] { return static_cast<NodeBase*>(new NodeCommandVarSelVIPPCR()); });
    // SR, UVE and MCUVE repeat the five models of VIP in the same order, so a crossed line shows
    // up when the blocks are compared. The two PLS2 codes of UVE stand apart, near the end of the
    // commands.
    NodeFactrory::registerType(NodeType::CommandVarSelSRPLS, [] { return static_cast<NodeBase*>(new NodeCommandVarSelSRPLS()); });
    NodeFactrory::registerType(NodeType::CommandVarSelSRPLSDA, [] { return static_cast<NodeBase*>(new NodeCommandVarSelSRPLSDA()); });
    NodeFactrory::registerType(NodeType::CommandVarSelSROPLS, [] { return static_cast<NodeBase*>(new NodeCommandVarSelSROPLS()); });
    NodeFactrory::registerType(NodeType::CommandVarSelSROPLSDA, [] { return static_cast<NodeBase*>(new NodeCommandVarSelSROPLSDA()); });
    NodeFactrory::registerType(NodeType::CommandVarSelSRPCR, [] { return static_cast<NodeBase*>(new NodeCommandVarSelSRPCR()); });
    NodeFactrory::registerType(NodeType::CommandVarSelPLSUVE, [] { return static_cast<NodeBase*>(new NodeCommandVarSelPLSUVE()); });
    NodeFactrory::registerType(NodeType::CommandVarSelPLSDAUVE, [] { return static_cast<NodeBase*>(new NodeCommandVarSelPLSDAUVE()); });
    NodeFactrory::registerType(NodeType::CommandVarSelOPLSUVE, [] { return static_cast<NodeBase*>(new NodeCommandVarSelOPLSUVE()); });
    NodeFactrory::registerType(NodeType::CommandVarSelOPLSDAUVE, [] { return static_cast<NodeBase*>(new NodeCommandVarSelOPLSDAUVE()); });
    NodeFactrory::registerType(NodeType::CommandVarSelPCRUVE, [] { return static_cast<NodeBase*>(new NodeCommandVarSelPCRUVE()); });
    // The MCUVE codes differ from the UVE ones by two letters in the middle, as in
    // CommandVarSelPLSMCUVE and CommandVarSelPLSUVE. Both are valid codes with valid classes, so a
    // mix-up would show only as the wrong command being created.
    NodeFactrory::registerType(NodeType::CommandVarSelPLSMCUVE, [] { return static_cast<NodeBase*>(new NodeCommandVarSelPLSMCUVE()); });
    NodeFactrory::registerType(NodeType::CommandVarSelPLSDAMCUVE, [] { return static_cast<NodeBase*>(new NodeCommandVarSelPLSDAMCUVE()); });
    NodeFactrory::registerType(NodeType::CommandVarSelOPLSMCUVE, [] { return static_cast<NodeBase*>(new NodeCommandVarSelOPLSMCUVE()); });
    NodeFactrory::registerType(NodeType::CommandVarSelOPLSDAMCUVE, [] { return static_cast<NodeBase*>(new NodeCommandVarSelOPLSDAMCUVE()); });
    NodeFactrory::registerType(NodeType::CommandVarSelPCRMCUVE, [] { return static_cast<NodeBase*>(new NodeCommandVarSelPCRMCUVE()); });
    NodeFactrory::registerType(NodeType::CommandVarSelMWPLS, [] { return static_cast<NodeBase*>(new NodeCommandVarSelMWPLS()); });
    // These two codes put the model before the method and write it in mixed case, Opls and OplsDA.
    // Their default names below turn the order round and use capitals: CommandVarSel_Splot_OPLS
    // and CommandVarSel_Splot_OPLSDA.
    NodeFactrory::registerType(NodeType::CommandVarSelOplsSPlot, [] { return static_cast<NodeBase*>(new NodeCommandVarSelOplsSPlot()); });
    NodeFactrory::registerType(NodeType::CommandVarSelOplsDASPlot, [] { return static_cast<NodeBase*>(new NodeCommandVarSelOplsDASPlot()); });
    NodeFactrory::registerType(NodeType::CommandVarSelCarsPLS, [] { return static_cast<NodeBase*>(new NodeCommandVarSelCarsPLS()); });
    // The command classes and codes write Randomfrog with a small f, while the result classes at
    // the end write RandomFrog. A case-sensitive search for one spelling misses the other group.
    NodeFactrory::registerType(NodeType::CommandVarSelRandomfrogPLS, [] { return static_cast<NodeBase*>(new NodeCommandVarSelRandomfrogPLS()); });
    NodeFactrory::registerType(NodeType::CommandVarSelRandomfrogPLSDA, [] { return static_cast<NodeBase*>(new NodeCommandVarSelRandomfrogPLSDA()); });
    // The 4 belongs to the codes and command classes only. The default names and the result
    // classes say MIA_SVC and MIA_SVR.
    NodeFactrory::registerType(NodeType::CommandVarSelMIA4SVC, [] { return static_cast<NodeBase*>(new NodeCommandVarSelMIA4SVC()); });
    NodeFactrory::registerType(NodeType::CommandVarSelMIA4SVR, [] { return static_cast<NodeBase*>(new NodeCommandVarSelMIA4SVR()); });
    // The 2 is part of the model's name, not a version: CommandVarSelPLS2DAUVE and
    // CommandVarSelPLSDAUVE are separate codes with separate classes, and both are in use in this
    // function.
    NodeFactrory::registerType(NodeType::CommandVarSelPLS2UVE, [] { return static_cast<NodeBase*>(new NodeCommandVarSelPLS2UVE()); });
    NodeFactrory::registerType(NodeType::CommandVarSelPLS2DAUVE, [] { return static_cast<NodeBase*>(new NodeCommandVarSelPLS2DAUVE()); });
    // The PLS2, PLSDA and PLS2DA forms of MWPLS stand away from the plain one above. That has no
    // effect, since the order of creators matters only where two of them share a code.
    NodeFactrory::registerType(NodeType::CommandVarSelMWPLS2, [] { return static_cast<NodeBase*>(new NodeCommandVarSelMWPLS2()); });
    NodeFactrory::registerType(NodeType::CommandVarSelMWPLSDA, [] { return static_cast<NodeBase*>(new NodeCommandVarSelMWPLSDA()); });
    NodeFactrory::registerType(NodeType::CommandVarSelMWPLS2DA, [] { return static_cast<NodeBase*>(new NodeCommandVarSelMWPLS2DA()); });
    // The default record of UVE with PLS2-DA models (its panes read it).
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_PLS2DA_UVE"), NodeType::CommandVarSelPLS2DAUVE);
    // The default record of every method of the catalogue: a command of the
    // method's class, which the parameter dialogs show and store.
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_FisherCoefficient"), NodeType::CommandVarSelFisherCoeff);
    // A record's name can't be computed from its type code. This one only adds an underscore, but
    // FisherCoefficient above belongs to CommandVarSelFisherCoeff, and other entries also reorder
    // the parts. If either side is renamed, the pair has to be kept together by hand, and a
    // look-up by name has to use the string as it is written here.
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_StepMLR"), NodeType::CommandVarSelStepMLR);
    // QStringLiteral builds its string data at compile time and so accepts only a literal. Names
    // can't be put together from a method and a model in a loop with it, which is why the entries
    // are written out.
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_UnweightedW"), NodeType::CommandVarSelUnweightedW);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_WeightedW"), NodeType::CommandVarSelWeightedW);
    // In the UVE names the model comes before the method. CommandVarSel_PLS_UVE, for example,
    // leads to the code CommandVarSelPLSUVE, and the creator registered for that code above makes
    // a NodeCommandVarSelPLSUVE.
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_PLS_UVE"), NodeType::CommandVarSelPLSUVE);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_PLSDA_UVE"), NodeType::CommandVarSelPLSDAUVE);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_PCR_UVE"), NodeType::CommandVarSelPCRUVE);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_OPLS_UVE"), NodeType::CommandVarSelOPLSUVE);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_OPLSDA_UVE"), NodeType::CommandVarSelOPLSDAUVE);
    // MCUVE keeps the model in front as well, so CommandVarSel_PLS_MCUVE and CommandVarSel_PLS_UVE
    // differ only in their last part.
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_PLS_MCUVE"), NodeType::CommandVarSelPLSMCUVE);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_PLSDA_MCUVE"), NodeType::CommandVarSelPLSDAMCUVE);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_PCR_MCUVE"), NodeType::CommandVarSelPCRMCUVE);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_OPLS_MCUVE"), NodeType::CommandVarSelOPLSMCUVE);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_OPLSDA_MCUVE"), NodeType::CommandVarSelOPLSDAMCUVE);
    // From here on, names made of a method and a model put the method first, the reverse of the
    // UVE and MCUVE names: the table has CommandVarSel_SR_PLS, not CommandVarSel_PLS_SR.
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_Splot_OPLSDA"), NodeType::CommandVarSelOplsDASPlot);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_Splot_OPLS"), NodeType::CommandVarSelOplsSPlot);
    // The SR and VIP entries run OPLSDA, OPLS, PCR, PLSDA, PLS, while their creators run PLS,
    // PLSDA, OPLS, OPLSDA, PCR. Compare the two lists by name, not by position.
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_SR_OPLSDA"), NodeType::CommandVarSelSROPLSDA);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_SR_OPLS"), NodeType::CommandVarSelSROPLS);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_SR_PCR"), NodeType::CommandVarSelSRPCR);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_SR_PLSDA"), NodeType::CommandVarSelSRPLSDA);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_SR_PLS"), NodeType::CommandVarSelSRPLS);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_VIP_OPLSDA"), NodeType::CommandVarSelVIPOPLSDA);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_VIP_OPLS"), NodeType::CommandVarSelVIPOPLS);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_VIP_PCR"), NodeType::CommandVarSelVIPPCR);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_VIP_PLSDA"), NodeType::CommandVarSelVIPPLSDA);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_VIP_PLS"), NodeType::CommandVarSelVIPPLS);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_Cars_PLS"), NodeType::CommandVarSelCarsPLS);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_Randomfrog_PLS"), NodeType::CommandVarSelRandomfrogPLS);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_Randomfrog_PLSDA"), NodeType::CommandVarSelRandomfrogPLSDA);
    // MWPLS is one word here, with no underscore before PLS, so splitting a name at its
    // underscores doesn't give method and model for this entry.
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_MWPLS"), NodeType::CommandVarSelMWPLS);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_MIA_SVC"), NodeType::CommandVarSelMIA4SVC);
    NodeDefultValue::registerEntry(QStringLiteral("CommandVarSel_MIA_SVR"), NodeType::CommandVarSelMIA4SVR);
    // The result nodes of the runs.
    NodeFactrory::registerType(NodeVarSelPlot_UVE_OPLS::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_UVE_OPLS()); });
    // The code is read from the class itself, so a line is right when both class names on it
    // agree. Each class has to declare its own Type: if it merely inherited one, the line would
    // still compile but would register the class under its parent's code.
    NodeFactrory::registerType(NodeVarSelPlot_UVE_OPLSDA::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_UVE_OPLSDA()); });
    NodeFactrory::registerType(NodeVarSelPlot_UVE_PCR::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_UVE_PCR()); });
    NodeFactrory::registerType(NodeVarSelPlot_UVE_PLS::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_UVE_PLS()); });
    NodeFactrory::registerType(NodeVarSelPlot_UVE_PLSDA::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_UVE_PLSDA()); });
    // Result classes name the method before the model throughout the UVE, VIP, SR and MCUVE
    // blocks. For UVE and MCUVE that is the reverse of the command classes:
    // NodeCommandVarSelPLSUVE, but NodeVarSelPlot_UVE_PLS.
    NodeFactrory::registerType(NodeVarSelPlot_VIP_OPLS::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_VIP_OPLS()); });
    NodeFactrory::registerType(NodeVarSelPlot_VIP_OPLSDA::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_VIP_OPLSDA()); });
    NodeFactrory::registerType(NodeVarSelPlot_VIP_PCR::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_VIP_PCR()); });
    NodeFactrory::registerType(NodeVarSelPlot_VIP_PLS::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_VIP_PLS()); });
    NodeFactrory::registerType(NodeVarSelPlot_VIP_PLSDA::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_VIP_PLSDA()); });
    // Each of these four blocks has five classes, in the order OPLS, OPLSDA, PCR, PLS, PLSDA. With
    // a class per pair of method and model, the type code alone fixes both when a node is created.
    NodeFactrory::registerType(NodeVarSelPlot_SR_OPLS::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_SR_OPLS()); });
    NodeFactrory::registerType(NodeVarSelPlot_SR_OPLSDA::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_SR_OPLSDA()); });
    NodeFactrory::registerType(NodeVarSelPlot_SR_PCR::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_SR_PCR()); });
    NodeFactrory::registerType(NodeVarSelPlot_SR_PLS::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_SR_PLS()); });
    NodeFactrory::registerType(NodeVarSelPlot_SR_PLSDA::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_SR_PLSDA()); });
    NodeFactrory::registerType(NodeVarSelPlot_MCUVE_OPLS::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_MCUVE_OPLS()); });
    NodeFactrory::registerType(NodeVarSelPlot_MCUVE_OPLSDA::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_MCUVE_OPLSDA()); });
    NodeFactrory::registerType(NodeVarSelPlot_MCUVE_PCR::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_MCUVE_PCR()); });
    NodeFactrory::registerType(NodeVarSelPlot_MCUVE_PLS::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_MCUVE_PLS()); });
    NodeFactrory::registerType(NodeVarSelPlot_MCUVE_PLSDA::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_MCUVE_PLSDA()); });
    // From here the classes no longer follow the five-model pattern; a method has a class only for
    // the models named on its lines, or a single class with no model in its name.
    NodeFactrory::registerType(NodeVarSelPlot_FisherCoefficient::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_FisherCoefficient()); });
    NodeFactrory::registerType(NodeVarSelPlot_MIA_SVC::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_MIA_SVC()); });
    NodeFactrory::registerType(NodeVarSelPlot_MIA_SVR::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_MIA_SVR()); });
    NodeFactrory::registerType(NodeVarSelPlot_MWPLS::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_MWPLS()); });
    NodeFactrory::registerType(NodeVarSelPlot_RandomFrogPLS::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_RandomFrogPLS()); });
    NodeFactrory::registerType(NodeVarSelPlot_RandomFrogPLSDA::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_RandomFrogPLSDA()); });
    NodeFactrory::registerType(NodeVarSelPlot_Splot_OPLS::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_Splot_OPLS()); });
    NodeFactrory::registerType(NodeVarSelPlot_Splot_OPLSDA::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_Splot_OPLSDA()); });
    NodeFactrory::registerType(NodeVarSelPlot_UnweightedW::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_UnweightedW()); });
    NodeFactrory::registerType(NodeVarSelPlot_WeightedW::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_WeightedW()); });
    NodeFactrory::registerType(NodeVarSelPlot_CarsPLS::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_CarsPLS()); });
    // A new result class needs a creator in this last group and no default entry, because the
    // entries above refer to command codes only.
    NodeFactrory::registerType(NodeVarSelPlot_StepMLR::Type, [] { return static_cast<NodeBase*>(new NodeVarSelPlot_StepMLR()); });
}

} // namespace Interfaces
} // namespace KVB
