<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KVB::Gfun</name>
    <message>
        <source>Unknown cross-validation kind %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cross-validation needs at least two segments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cross-validation in %1 segments needs at least %1 samples; there are %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cross-validation starts at sample %1; there are %2 samples.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::MsgCollector</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::MsgTableViewModel</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeBatchTreatment</name>
    <message>
        <source>The batch holds no workflow step to search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeBatchTreatment4NewSample</name>
    <message>
        <source>No transferred model to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transferred model holds no model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying the model failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying the model failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No model to apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no samples to apply the model to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying a model of this kind (type 0x%1) to new samples is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples cannot be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data not Matched with the Model! The slave spectra do not have the transfer&apos;s variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be applied to new samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variables of &quot;%1&quot; cannot be selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a method that can run here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data not Matched with the Model! The samples have %1 variables, the model %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples hold values that are NaN or infinite.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommand</name>
    <message>
        <source>%1: this entry is a group of methods, not a method.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModel</name>
    <message>
        <source>Modeling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y is missing for %1 samples: %2 and %3 more. Enter their Y values or leave them out of the model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y is missing for 1 sample: %1. Enter its Y value or leave it out of the model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y is missing for %1 samples: %2. Enter their Y values or leave them out of the model.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelTransferBase</name>
    <message>
        <source>No Matching of Datasets for Training and Validation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation Set has not Y :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Matching of Datasets for Training and Prediction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Model First.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Matching of Datasets for Slave and Model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Matching of Datasets for Master and Slave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 runs as a model transfer with master and slave spectra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data not Matched with the Model! The samples have %1 variables, the model %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelTransfer_CCA</name>
    <message>
        <source>CCA Model Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCA Transferred Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model cannot be copied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelTransfer_PDS</name>
    <message>
        <source>PDS Model Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDS Transferred Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model cannot be copied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelTransfer_SB</name>
    <message>
        <source>SB Model Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Matching of Datasets for Master and Slave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SB Transferred Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model cannot be copied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelUpdate_TR</name>
    <message>
        <source>TR Model Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only models fitted with their own method and data can be updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A model without y cannot be updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Matching of Datasets for Master and Slave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Matching of Datasets for Slave and Model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The updated calibration set cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model&apos;s method cannot be copied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreat</name>
    <message>
        <source>Pretreatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no data matrix given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the data matrix &quot;%2&quot; holds no values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not enough memory for the computation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: calculation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this entry is a group of methods, not a method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the result does not have the shape of the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the result could not be stored in the matrix.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatAliment</name>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatAlimentCOW</name>
    <message>
        <source>COW Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option list holds more than 16 entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An option lies above 1000000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The correlation power (option 2) must lie in [1, 4].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reference sample %1 does not exist: the data hold %2 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stored reference spectrum has %1 values; the data have %2 variables.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatAlimentManual</name>
    <message>
        <source>Manual Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this method is a manual operation and runs only from its own dialog.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatBaseLineRemove</name>
    <message>
        <source>Baseline Removal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatBaseLineRemoveAirPLS</name>
    <message>
        <source>airPLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda must lie in (0, 1e12].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEP must lie in [0, 0.5).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatBaseLineRemoveManual</name>
    <message>
        <source>Manual Baseline Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this method is a manual operation and runs only from its own dialog.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatBaseLineRemoveOffset</name>
    <message>
        <source>Offset Removal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculate</name>
    <message>
        <source>Calculation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateAbs</name>
    <message>
        <source>Abs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateCeil</name>
    <message>
        <source>Ceil</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateExp</name>
    <message>
        <source>Exp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateExp10</name>
    <message>
        <source>Exp10</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateExp2</name>
    <message>
        <source>Exp2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateFloor</name>
    <message>
        <source>Floor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateLog</name>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateLog10</name>
    <message>
        <source>Log10</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateLog2</name>
    <message>
        <source>Log2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculatePow</name>
    <message>
        <source>Pow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateRound</name>
    <message>
        <source>Round</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateSign</name>
    <message>
        <source>Sign</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateSqrt</name>
    <message>
        <source>Sqrt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateSquare</name>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCenterScale</name>
    <message>
        <source>Center and Scale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatDeTrending</name>
    <message>
        <source>DeTrending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatDerivative</name>
    <message>
        <source>Derivative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the derivative does not fit the data&apos;s columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the result could not be stored in the matrix.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatDerivativeDiff</name>
    <message>
        <source>Difference Derivative</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatDerivativeGap</name>
    <message>
        <source>Gap Derivative</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatDerivativeGapSeg</name>
    <message>
        <source>Gap-Segment Derivative</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatDerivativeSG</name>
    <message>
        <source>Savitzky-Golay Derivative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The polynomial order must lie in [1, %1] (left + right window - 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The derivative order must lie in [1, %1] (the polynomial order).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatInterpolate</name>
    <message>
        <source>Interpolation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The axis name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end point must be greater than the starting point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data have no X axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data have no X axis &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the result could not be stored in the matrix.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatMSC</name>
    <message>
        <source>MSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stored reference spectrum is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatNoise</name>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatNormalize</name>
    <message>
        <source>Normalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the peak index %1 does not exist: the data hold %2 variables.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatNormalizeAreaNorm</name>
    <message>
        <source>Area Normalization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatNormalizeMaxNorm</name>
    <message>
        <source>Maximum Normalization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatNormalizeMeanNorm</name>
    <message>
        <source>Mean Normalization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatNormalizePeakNorm</name>
    <message>
        <source>Peak Normalization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatNormalizeRangeNorm</name>
    <message>
        <source>Range Normalization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatNormalizeUnitVector</name>
    <message>
        <source>Unit Vector Normalization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatOSC</name>
    <message>
        <source>OSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no dependent variable y chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data hold no dependent variable &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 of the dependent variable &quot;%2&quot; is %3; only finite values can be processed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatQuantileNorm</name>
    <message>
        <source>Quantile Normalization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatReduceAverage</name>
    <message>
        <source>Reduce Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the result could not be stored in the matrix.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatSNV</name>
    <message>
        <source>SNV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatSmoothing</name>
    <message>
        <source>Smoothing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatSmoothingGaussiaFilter</name>
    <message>
        <source>Gaussian Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The standard deviation must lie in (0, 10000000].</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatSmoothingMedianFilter</name>
    <message>
        <source>Median Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatSmoothingMoveAverage</name>
    <message>
        <source>Moving Average</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatSmoothingPLS</name>
    <message>
        <source>PLS Smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda must lie in (0, 1e12].</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatSmoothingSG</name>
    <message>
        <source>Savitzky-Golay Smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The polynomial order must lie in [1, %1] (left + right window - 1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatTranspose</name>
    <message>
        <source>Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the result could not be stored in the matrix.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSel</name>
    <message>
        <source>Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: this entry is a group of methods, not a method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forced-in variables %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forced-out variables %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the data have %2 variables; %3 were dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this variable selection method has no computation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least two samples are needed, the data have %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data have no variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data hold values that are not finite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data have no dependent variable y &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the method needs a dependent variable y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the method takes %1 dependent variable y, %2 were given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the custom cross-validation has no segment vector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the custom segment vector has %1 entries for %2 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cross-validation division does not fit the %1 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cross-validation needs at least two segments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the calculation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: there are no data to select variables from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not enough memory for the computation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: calculation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data have %1 variables, the selection was made on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no variable is selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the selection names variable %1 of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the selected columns could not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 latent variables were asked for; %2 samples and %3 variables allow at most %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 latent variables were asked for; calibration sets of %2 samples and %3 variables allow at most %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the walk starts from %1 variables, the data have %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least two runs are needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>each run takes %1 variables; the %2 variables of the data allow 1 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no variable is selected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelCarsPLS</name>
    <message>
        <source>CARS-PLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CARS needs at least two variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least two sampling runs are needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sampling ratio %1 leaves %2 of the %3 samples in each run, fewer than the %4 latent variables + 1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelFisherCoeff</name>
    <message>
        <source>Fisher Ratio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelMCUVE</name>
    <message>
        <source>MC-UVE Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>each run takes %1 of the %2 samples (ratio %3), too few for %4 latent variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least two runs are needed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelMIA4SVC</name>
    <message>
        <source>MIA-SVC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelMIA4SVR</name>
    <message>
        <source>MIA-SVR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelMWPLS</name>
    <message>
        <source>Moving Window PLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window size must be odd and at least 7, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window of %1 variables is larger than the %2 variables of the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least one latent variable is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelMWPLS2</name>
    <message>
        <source>Moving Window PLS2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelMWPLS2DA</name>
    <message>
        <source>Moving Window PLS2-DA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelMWPLSDA</name>
    <message>
        <source>Moving Window PLS-DA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelOPLSDAMCUVE</name>
    <message>
        <source>MC-UVE-OPLS-DA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelOPLSDAUVE</name>
    <message>
        <source>UVE-OPLS-DA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelOPLSMCUVE</name>
    <message>
        <source>MC-UVE-OPLS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelOPLSUVE</name>
    <message>
        <source>UVE-OPLS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelOplsDASPlot</name>
    <message>
        <source>S-Plot OPLS-DA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelOplsSPlot</name>
    <message>
        <source>S-Plot OPLS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelPCRMCUVE</name>
    <message>
        <source>MC-UVE-PCR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelPCRUVE</name>
    <message>
        <source>UVE-PCR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelPLS2DAUVE</name>
    <message>
        <source>UVE-PLS2-DA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelPLS2UVE</name>
    <message>
        <source>UVE-PLS2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelPLSDAMCUVE</name>
    <message>
        <source>MC-UVE-PLS-DA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelPLSDAUVE</name>
    <message>
        <source>UVE-PLS-DA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelPLSMCUVE</name>
    <message>
        <source>MC-UVE-PLS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelPLSUVE</name>
    <message>
        <source>UVE-PLS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelRandomfrogPLS</name>
    <message>
        <source>Random Frog PLS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelRandomfrogPLSDA</name>
    <message>
        <source>Random Frog PLS-DA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelSR</name>
    <message>
        <source>Selectivity Ratio Methods</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelSROPLS</name>
    <message>
        <source>SR-OPLS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelSROPLSDA</name>
    <message>
        <source>SR-OPLS-DA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelSRPCR</name>
    <message>
        <source>SR-PCR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelSRPLS</name>
    <message>
        <source>SR-PLS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelSRPLSDA</name>
    <message>
        <source>SR-PLS-DA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelStepMLR</name>
    <message>
        <source>Stepwise MLR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least three samples are needed, the data have %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the threshold is the significance level of the F test and must lie between 0.01 and 0.99, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no variable enters the regression at the significance level %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelUVE</name>
    <message>
        <source>UVE Methods</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelUnweightedW</name>
    <message>
        <source>Unweighted Loadings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelVIP</name>
    <message>
        <source>VIP Methods</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelVIPOPLS</name>
    <message>
        <source>VIP-OPLS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelVIPOPLSDA</name>
    <message>
        <source>VIP-OPLS-DA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelVIPPCR</name>
    <message>
        <source>VIP-PCR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelVIPPLS</name>
    <message>
        <source>VIP-PLS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelVIPPLSDA</name>
    <message>
        <source>VIP-PLS-DA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelWeightedW</name>
    <message>
        <source>Weighted Loadings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeVarSelPlotBase</name>
    <message>
        <source>Variable Selection Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::Pattern_NodeBase</name>
    <message>
        <source>This step has no search.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::Pattern_Pretreat</name>
    <message>
        <source>The project has no model kind to judge pretreatments by.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A PCA model has no y to judge pretreatments by.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project has no model command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration set of the sample partition was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the methods to recommend among.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose at most %1 methods to recommend among.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended: %1 (cross-validated error %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chain holds no method to optimize.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A method of the chain could not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The methods refuse these parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimized: %1 (cross-validated error %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::Pattern_VariableSelection</name>
    <message>
        <source>Choose a variable-selection method first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A project without y has no prediction error to judge the selection by.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project has no model command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no parameters to optimize.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The method could not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The method refuses these parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data could not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best parameters could not be applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimized: %1 (cross-validated error %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::ModelStats</name>
    <message>
        <source>Values too large or too small to compute.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::OPLS</name>
    <message>
        <source>Too few samples: %1 components need at least %2 samples, there are %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Result</name>
    <message>
        <source>The computation was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computation could not be completed with these data and settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NodeText</name>
    <message>
        <source>AUC Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta Coefficients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BiPlot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biplot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centroids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Predicted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Predicted Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Predicted Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cluster %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cluster Sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CorrTX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Rate Validation (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CovTX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigenvalues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained Calibration Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained Prediction Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained Sample Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained X Sample Validation Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained X Sample Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained X Total Validation Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained X Total Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained X Variable Validation Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained X Variable Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained Y Sample Validation Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained Y Sample Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained Y Total Validation Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained Y Total Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained Y Variable Validation Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained Y Variable Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained x Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HCA Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotelling T2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotelling T2 Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotelling T2 Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotelling T2 Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotelling&apos;s T2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotelling&apos;s T2 / Leverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotelling&apos;s T2 Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Influence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Influence2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leverage/Hotelling&apos;s T2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loadings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods Applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misclassified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modeling Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimized Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Spectra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthogonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthogonal Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthogonal Loading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthogonal Loadings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthogonal Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthogonal Scores Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthogonal X Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted vs. Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretreated Spectra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretreated Spectra with Variable Selection Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretreatment Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projected Explained X Variable Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q-Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RMS Error of Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RMS Error of Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regression Coefficients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residual Sample Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residuals Sample Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S-plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sam. Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sam. Name %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Leverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specificity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specificity Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Vectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Sample Leverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Sample Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Var. Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Var. Name %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Leverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Selection Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Selection Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighted regression coefficients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wstar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X DModX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X DModX Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Eigen Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Explained &amp; Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Loadings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Means</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Sample Explained Variance &amp; Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Sample Q Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Sample Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Sample Validation Q Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Sample Validation Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Scores Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Total Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Total Validation Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Variable Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Variable Validation Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X- and Y-Loadings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X- and Y-Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Loading Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Loadings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY Explained Variance &amp; Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY Loadings Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY Loadings Scatter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y DModY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y DModY Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Loadings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Means</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Predicted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Predicted Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Predicted Error Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Predicted Error Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Predicted Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Predicted Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Sample Explained Variance &amp; Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Sample Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Sample Validation Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Studentized Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Studentized Validation Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Total Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Total Validation Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Validation Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Variable Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Variable Validation Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-Loadings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bias C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bias CV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Rate Calibration (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained Variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misclassified Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misclassified Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modeling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset CV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthogonal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthogonal Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC1 + %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predictive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope CV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-loadings Weights and Y-loadings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bias P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anomaly Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretreat Partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>A model transfer runs one transfer or update method.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepSearch</name>
    <message>
        <source>cross-validated error %1 (lowest so far %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
