/*
 * Registers the sample windows of O-PLS and O-PLS-DA, with one class and one code for each model
 * kind.
 */
#include "results/OrthWindowRegistration.h"

#include "results/AddResultWindow.h"
#include "results/OrthInfluenceWindows.h"
#include "results/OrthLeverageHotellingT2Windows.h"
#include "results/OrthOScoreWindows.h"
#include "results/OrthPredictedReferenceWindows.h"
#include "results/OrthResidualsWindows.h"

void registerOrthSampleWindows(WindowFactory& factory)
{
    addResultWindow<MdiOPLSLeverageHotellingT2>(factory, 0x20f141);
    addResultWindow<MdiOPLSDALeverageHotellingT2>(factory, 0x20f121);
    addResultWindow<MdiOPLSResiduals>(factory, 0x20f144);
    addResultWindow<MdiOPLSDAResiduals>(factory, 0x20f124);
    addResultWindow<MdiOPLSInfluence2>(factory, 0x20f140);
    addResultWindow<MdiOPLSDAInfluence2>(factory, 0x20f120);
    addResultWindow<MdiOPLSPredictedReference>(factory, 0x20f143);
    addResultWindow<MdiOPLSDAPredictedReference>(factory, 0x20f123);
    // The pairs above differ by 0x20, as 0x20f144 and 0x20f124 do. This pair does not, so neither
    // code can be worked out from the other.
    addResultWindow<MdiOPLSOScore>(factory, 0x20b11e);
    addResultWindow<MdiOPLSDAOScore>(factory, 0x20f129);
}
