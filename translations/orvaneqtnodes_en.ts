<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KVB::CDataPretreat</name>
    <message>
        <source>No data to centre and scale (%1 x %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 variable weights for %2 variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable weights must be finite and not negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown centring code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown scaling code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data hold values that are not finite (NaN or infinite).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference sample %1 lies outside the samples 1 .. %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment length %1 must lie between 2 and %2 (one less than the number of variables).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slack %1 is negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correlation power %1 must lie between 1 and 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COW with %1 segments of %2 variables and slack %3 is too large; lengthen the segments or reduce the slack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spectrum is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reference points but %2 sample points; they must pair up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No anchor points are given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor point %1 / %2 lies outside the %3 variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor points must increase together: reference %1 -&gt; sample %2 follows reference %3 -&gt; sample %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample could not be interpolated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polynomial order %1 must lie between 0 and %2 (one less than the number of variables).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polynomial order %1 must lie between 1 and 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseline point %1 lies outside the %2 variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A polynomial of order %1 needs at least %2 different points; %3 given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The baseline polynomial could not be fitted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimension %1 must be 0 (spectra in columns) or 1 (spectra in rows).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda %1 must be positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEP %1 must lie in [0, 0.5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DP %1 must lie in [0, 1].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference order %1 must lie between 1 and %2 (one less than the number of variables).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise level %1 must lie in [0, 1].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of iterations %1 must be at least 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown calculation %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exponent (%1 x %2) must be a single value or match the base (%3 x %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown centring method %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown scaling method %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored centre and spread have %1 and %2 values; the data have %3 variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored centre and spread are not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for the computation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derivative order %1 must lie between 1 and 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment size %1 must be at least 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap size %1 is negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gap size %1 must be odd for derivative order %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The segment size %1 must be odd for derivative order %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The derivative spans %1 variables (segment %2, gap %3, order %4); the rows have only %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise level %1 must not be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation %1 must not be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak index %1 lies outside the variables 1 .. %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown normalisation method %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown MSC method %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference spectrum has %1 values; the rows have %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reference spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference spectrum is constant; MSC needs a varying reference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference spectrum is zero; MSC needs a non-zero reference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown quantile normalisation method %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored reference distribution has %1 values; the data have %2 variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reference distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSC needs y with one value per sample: %1 samples, y is %2 x %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of OSC components %1 must lie between 1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown OSC method %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSC: the decomposition of y failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSC needs a y that varies between the samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSC: no variance is left in X after %1 components.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSC: component %1 has no part orthogonal to y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSC: component %1 is zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSC: X has no variance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSC: the decomposition of the fitted y failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSC: the decomposition of the y-orthogonal part failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSC: X has fewer than %1 directions orthogonal to y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSC: the scores are degenerate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored OSC components (%1 x %2 weights, %3 x %4 loadings) do not fit data of %5 variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored OSC components are not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+infinity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-infinity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2 of %3 is %4; only finite values can be processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data matrix is empty (%1 x %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start %1 and end %2 must be finite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval %1 must be positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start %1 lies above end %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1 to %2 in steps of %3 gives more than 10,000,000 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The axis has %1 values; the rows have %2 variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new axis is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The axis must run ascending or descending and hold no NaN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new axis point %1 lies outside the measured range %2 .. %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown reduction direction %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduction factor %1 must lie between 2 and the number of %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some distances are undefined (NaN); no sample order can be formed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No two samples differ; the samples cannot be ordered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kennard-Stone needs at least 2 samples and 1 variable (%1 x %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPXY needs at least 2 samples and 1 variable (%1 x %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPXY needs y with one row per sample: %1 samples, y is %2 x %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPXY: no two samples differ in X.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPXY: no two samples differ in y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left window size %1 is negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right window size %1 is negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savitzky-Golay position %1 lies outside a window of %2 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polynomial order %1 must lie between 0 and %2 (window of %3 points).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derivative order %1 must lie between 0 and the polynomial order %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savitzky-Golay weights could not be computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window of %1 points (left %2, right %3) is longer than the %4 variables of a row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation %1 of the Gaussian filter must be positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation %1 is too small for the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The smoothing system with lambda %1 could not be factored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::ClassStats</name>
    <message>
        <source>The class variable holds no samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample %1 has no class value (NaN or infinite).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample %1 has the class value %2; class values must be integers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A classification needs at least two classes; the data hold one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class %1 has a single sample; every class needs at least two.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Clustering</name>
    <message>
        <source>No data: X has no samples or no variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2 of the data is NaN; only finite values can be processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown distance code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Minkowski distance needs P &gt; 0 (it is %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Factors</name>
    <message>
        <source>Only %1 of the %2 components can be extracted: the data hold no further independent direction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data (%1 x %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 components cannot be fitted on %2 samples x %3 variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y has %1 x %2 values for %3 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown PLS algorithm code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 components cannot be fitted on cross-products of %2 variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The singular value decomposition of the data failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown PCA algorithm code %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Gfun</name>
    <message>
        <source>The cross-validation segment vector has %1 entries for %2 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation needs at least 2 segments; the segment vector has %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few samples for %1 components with this cross-validation: the largest segment (%2 samples) leaves %3 calibration samples, at least %4 are needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data matrix is empty (%1 x %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 group labels for %2 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown distance code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Minkowski distance needs a positive P; P is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Mahalanobis distance needs at least 2 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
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
    <message>
        <source>The distance code %1 weighs no variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The covariance could not be decomposed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 variables for samples of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The distance has no weights of the training samples for %1 variables.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::HCA</name>
    <message>
        <source>Unknown linkage code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clustering needs at least two samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances between samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The distance is undefined (NaN) for some pairs of samples; choose another distance measure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging clusters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::AddedRows</name>
    <message>
        <source>The record of how &quot;%1&quot; was made cannot be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was made with &quot;%2&quot;, which cannot be repeated on other samples: the added samples cannot be brought into its form. Add them to the data it was made from, or to a matrix of their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The added samples cannot be treated as &quot;%1&quot; was made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The added samples cannot be treated as &quot;%1&quot; was made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The added samples, treated as &quot;%1&quot; was made, have %2 variables; the matrix has %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The added samples, treated as &quot;%1&quot; was made, lie on another axis than the matrix: read them onto its axis.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::ChosenSets</name>
    <message>
        <source>The samples do not fit the slave set: %1</source>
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
    <name>KVB::Interfaces::NewSampleMethods</name>
    <message>
        <source>The data already record %1: not applied again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model&apos;s data were made with %1, which cannot be repeated on other samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model&apos;s data were made with &quot;%1&quot;, which cannot be repeated on other samples: apply the model to samples made the same way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples were made with %1, the model&apos;s data with %2: apply the model to samples as imported or made the same way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples have no wavelength axis: they are matched to the model&apos;s variables by position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model&apos;s data have no wavelength axis: the samples are matched to its variables by position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The axis is a plain count of the columns (1, 2, 3, ...), which says no more than their positions: the samples are matched to the model&apos;s variables by position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model was made by an earlier version, which did not record how its data were made: the samples are taken as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples hold just the variables %1 keeps: they are not cut again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples do not fit the slave set the transfer learned on: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NewSampleResults</name>
    <message>
        <source>A hierarchical clustering cannot be applied to new samples: its tree places no sample it was not built on, and the model keeps no number of classes to assign them to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model holds no KNN classifier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models of this kind are not applied to new samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no samples to apply the model to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models of this kind are not validated with reference values; apply the samples as a prediction set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying the model failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The validation set holds no reference values of %1: a validation compares the model&apos;s predictions with them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeBase</name>
    <message>
        <source>node tree nested deeper than %1 levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; would not open again: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incomplete without %1 &quot;%2&quot;, which cannot be read: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeBatchTreatment</name>
    <message>
        <source>The batch holds no workflow step to search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The batch holds no method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The validation set applied to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prediction set applied to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No model of the batch is validated: the validation set cannot be applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No model of the batch is applied to new samples: the prediction set cannot be applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names %1 methods and holds %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its number of methods &quot;%1&quot; is no number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; the methods that made the data are left out, and models made from these data are applied only to samples made the same way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The validation set was not applied to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prediction set was not applied to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples could not be applied.</source>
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
    <message>
        <source>Out of Memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The methods of the model cannot be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable selection &quot;%1&quot; holds no selected variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples do not fit the slave set the transfer learned on: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommand</name>
    <message>
        <source>%1: this entry is a group of methods, not a method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attribute %1 is not a finite number: &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: parameters not stored: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandColumns</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: there are no data to cut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NodeCommandColumns: the columns kept are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NodeCommandColumns: bad variable count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NodeCommandColumns: bad list of the columns kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NodeCommandColumns: bad column kept &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NodeCommandColumns: the variables do not match the count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NodeCommandColumns: the wavelengths do not match the count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: it keeps no variable.</source>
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
    <message>
        <source>Not enough memory for the model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry is a group of methods, not a method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters are out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no data to model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model could not be fitted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This command builds no model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data have no dependent variable y &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model needs a dependent variable y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model takes %1 dependent variable y, %2 were given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cross-validation division does not fit the %1 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a segment vector or weight list is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X weights must be finite and not negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y weights must be finite and positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a segment number is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model command: bad %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model command: segment vector too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model command: bad segment number %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelHCA</name>
    <message>
        <source>Linkage %1 is not known; the linkages are 0 single, 1 complete, 2 average, 3 median and 4 Ward.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelPCAMD</name>
    <message>
        <source>PCA-MD needs exactly one dependent variable y with the classes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelPlanned</name>
    <message>
        <source>This model is not available in this version; nothing was built.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelTransfer</name>
    <message>
        <source>The model predicts no y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Memory!</source>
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
    <message>
        <source>The slave&apos;s new samples do not fit the slave set: %1</source>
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
    <message>
        <source>the fitted state of %1 holds &quot;%2&quot; twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fitted state &quot;%1&quot; of %2 holds values that are not finite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; new samples cannot be treated as the calibration data were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the state it fitted to the calibration data is not stored (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its fitted &quot;%1&quot; is a %2 x %3 matrix, not one row of values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its fitted &quot;%1&quot; holds %2 values, &quot;%3&quot; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its fitted &quot;%1&quot; holds %2 values; the data it treats have %3 variables</source>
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
    <message>
        <source>Options: list too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options: negative entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NodeCommandPretreatAlimentCOW: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NodeCommandPretreatAlimentCOW: parameters not stored: Options</source>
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
    <message>
        <source>its fitted spread holds a value that is not positive</source>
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
    <message>
        <source>its fitted &quot;Reference&quot; is all zeros, which is no reference spectrum MSC fits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its fitted &quot;Reference&quot; is constant, which is no reference spectrum MSC fits</source>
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
    <message>
        <source>the state it fitted to the calibration data is not stored (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its fitted components do not agree: a mean of %1 x %2 values, %3 x %4 weights, %5 x %6 loadings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its fitted &quot;Mean&quot; holds %1 values; the data it treats have %2 variables</source>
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
        <source>no variable is selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the selection names variable %1 of %2.</source>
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
    <message>
        <source>NodeCommandVarSel: too many %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NodeCommandVarSel: bad %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forced-in index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forced-out index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NodeCommandVarSel: bad weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NodeCommandVarSel: variable list does not match the count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NodeCommandVarSel: result values do not match the count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NodeCommandVarSel: S-plot values do not match the count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NodeCommandVarSel: selection beyond the variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NodeCommandVarSel: the variables do not match the count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NodeCommandVarSel: the wavelengths do not match the count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there are no data to select variables from.</source>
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
    <name>KVB::Interfaces::NodeContentIO</name>
    <message>
        <source>&lt;%1&gt; attribute %2 is not an integer: &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; attribute %2 = %3 lies outside %4..%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; attribute %2 is not a flag: &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeFoldProjectFavorites</name>
    <message>
        <source>favourites: &quot;%1&quot; is not a time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeHCATreePlot</name>
    <message>
        <source>HCA tree: the linkage is not a tree.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeLayout4</name>
    <message>
        <source>layout node with more than %1 panes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeMatrix</name>
    <message>
        <source>matrix &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeMatrixContent</name>
    <message>
        <source>%1: empty GUID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: GUID %2 used twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>matrix of %1 x %2 values is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y has %1 rows for %2 samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X has %1 columns for %2 variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 titles for %2 name columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 titles for %2 label rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 titles for %2 X rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 titles for %2 Y columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name column holds %1 names for %2 samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a label row holds %1 labels for %2 variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>label rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 GUIDs for %3 lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeMatrixSubSetPlot</name>
    <message>
        <source>plot: %1 holds &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeMatrixXml</name>
    <message>
        <source>class &quot;%1&quot; has no valid value or style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModel</name>
    <message>
        <source>There are no samples to predict.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has the wrong size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the factor matrices do not agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the responses do not agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a model without samples or variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>component variances must be positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>suggested component count 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelClustering</name>
    <message>
        <source>The model holds no classifier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model holds no centroids.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model was saved without the weights its distance measure takes from the training samples; build it again to apply it to new samples.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelDiscriminant</name>
    <message>
        <source>The model holds no classes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelHCA</name>
    <message>
        <source>the HCA tree is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelKMeans</name>
    <message>
        <source>its stored &quot;%1&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; holds values that are not finite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; (%2 x %3) does not match its centroids (%4 x %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; is not a distance code and its parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; holds distance code %2, which is none of 0 to 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; holds the parameter %2, which the distance of code %3 cannot take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; holds distance code %2, which takes no weights, yet the model holds &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its stored centring and scaling (&quot;XCenter&quot;, &quot;XSpread&quot;, &quot;XFactor&quot;) do not fit its %1 variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; does not fit its %2 variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; holds a value that is not positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; holds a negative spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; is all zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; holds directions that are not at right angles, as those of a covariance are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the K-means model is incomplete: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelKNN</name>
    <message>
        <source>the KNN model is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelKept</name>
    <message>
        <source>Model: bad stored value &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model: stored value &quot;%1&quot; is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelMLR</name>
    <message>
        <source>MLR model: bad coefficients.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelOPLS</name>
    <message>
        <source>The model holds no O-PLS factors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the O-PLS model is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelOPLSDA</name>
    <message>
        <source>the O-PLS-DA classes are missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelPCAMD</name>
    <message>
        <source>The model holds no classes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCA-MD model: bad classes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCA-MD model: more class models than components.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCA-MD model: class model of the wrong size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCA-MD model: class models do not match the components.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelPlsDaBase</name>
    <message>
        <source>Discriminant model: bad classes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelResultPlot</name>
    <message>
        <source>A result plot holds too many entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A result plot entry has no valid role or GUID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A result plot view state has no valid key.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelSIMCA</name>
    <message>
        <source>The model of class %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the SIMCA classes are incomplete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelSVM</name>
    <message>
        <source>The model holds no support vector machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the support vector model is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its stored parameters (&quot;Svm&quot;) are out of range: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelTransfer</name>
    <message>
        <source>Model transfer: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>values are not finite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the spectral map has the wrong size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the slope/bias correction has the wrong size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incomplete: it holds no model to transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the slave&apos;s variables do not match their count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incomplete: the variables of the slave set it learned on are missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelX</name>
    <message>
        <source>Model: the sample and variable lists do not agree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its data folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its copy of the data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the methods that made its data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incomplete: its data folder &quot;%1&quot; holds no copy of its data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incomplete: it holds no copy of the data it was made with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incomplete: its copy of the data &quot;%1&quot; has %2 variables; the model was made with %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incomplete: its method &quot;%1&quot; does not fit its copy of the data: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it keeps no variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it keeps variable %1 twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it keeps variable %1 of the %2 it was made on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incomplete: its method &quot;%1&quot; cannot be the selection it was made with: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incomplete: its method &quot;%1&quot; does not fit its copy of the data: it keeps %2 variables; the data after it have %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incomplete: its method &quot;%1&quot; does not fit its copy of the data: it keeps other variables than the data after it hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model: the wavelengths of its variables do not match their count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the copy of the data the model &quot;%2&quot; was fitted to, kept as the model saw them: it cannot be edited. Edit the data it was made from, or fit a new model on them with Modify Model.</source>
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
    <name>KVB::Interfaces::ParmTable</name>
    <message>
        <source>%1 must lie in [%2, %3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: parameter %2 is not a number: &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: parameter %2 out of range: &quot;%3&quot; (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::Pattern_AnomalyDetection</name>
    <message>
        <source>There are no data to model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few samples for a principal component model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model could not be fitted.</source>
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
    <message>
        <source>The search has no copy of the data to work on.</source>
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
    <message>
        <source>The search has no copy of the data to work on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::PlotInterface</name>
    <message>
        <source>plot settings: %1 holds &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::ProjectFile</name>
    <message>
        <source>XML nested deeper than %1 levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML declares entities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML uses entity references</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML error at line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the trailer lacks %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the trailer&apos;s %1 &quot;%2&quot; is no number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of memory while saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to write to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot seek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file too large for a plain XML project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trailer names sections outside the file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML section ends early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the XML part fails its checksum: the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML error at %1:%2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no root element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; (type %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds nodes of a kind this version cannot read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of memory while reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file has no trailer line and is no XML project: the file is damaged or cut short</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::PropertyBase</name>
    <message>
        <source>style record of type &quot;%1&quot; read as %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::PropertyFieldReader</name>
    <message>
        <source>style record %1: field %2 holds &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::ResampleEffects</name>
    <message>
        <source>The samples to be added lie on another axis than &quot;%1&quot;: theirs is %2, its own %3. To add them, every sample of &quot;%1&quot; is resampled onto their axis, and its columns become new variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These column sets and subsets of it lose all their columns: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These models were made on its variables and no longer take its samples, which then lie on the new axis: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes resamples &quot;%1&quot; and adds the samples; No adds nothing and leaves the project as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::StepSearch</name>
    <message>
        <source>There are no data or no model to judge them by.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model command could not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model could not be fitted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model holds no cross-validated error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no data to judge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data could not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A method of the chain could not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chain could not be judged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No chain could be judged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search box and its start do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No point of the search could be judged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::SuperNodeMatrixSubSetPlotBase</name>
    <message>
        <source>combined plot: item key &quot;%1&quot; is empty, reserved or repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>combined plot: eachRow holds &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>combined plot: bad matrix slot &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::VariableMatch</name>
    <message>
        <source>%1 to %2 (%3 variables)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data not Matched with the Model! The samples have %1 variables, the model %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variables kept cannot be cut from the samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this step&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples&apos; axis runs from %1, %2 from %3: the one looks like wavelengths (nm) and the other like wavenumbers (cm-1). Bring the samples onto the unit and axis of %2 first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples&apos; wavelengths run from %1, the other way round from %2 %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples&apos; wavelengths are %1, %2 %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples&apos; wavelengths are %1, %2 %3: variable %4 lies at %5, %2 at %6 (%7 apart, beyond the rounding of stored wavelengths). They were measured on another axis: interpolate them onto %2 axis, or transfer the model to their instrument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data not Matched with the Model! %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data have %1 variables, this step was made on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable %1 is to be kept of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variable %1, at wavelength %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data not Matched with the Model! The samples hold other variables of the project than the model takes: %1 of the model&apos;s %2 are not among their %3 (the first: %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data hold other variables of the project than this step was made on: %1 of its %2 are not among their %3 (the first: %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples hold other variables of the project than the slave set: %1 of its %2 are not among their %3 (the first: %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the slave set&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples have %1 variables, the slave set %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::XMLIO</name>
    <message>
        <source>the project&apos;s data need more than %1 MB, more than the memory of this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file&apos;s data records add up to more than twice the file&apos;s %1 bytes; the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file&apos;s lists name %1 entries of maps holding %2; the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lies outside the file (start %2, length %3, file size %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot seek to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ends early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no project file is being saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no project file is being read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a string table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fails its checksum: the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 claims %2 entries in %3 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ends inside entry %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entry %2 runs past the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 claims %2 entries, which end %3 bytes before the table does: the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; carries the unknown attribute &quot;%2&quot;: the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; has no valid %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the GUID map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row/column-name map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; refers to a map this file does not have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; names %2 entries from entry %3 of a map of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a data block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data block at %1 ends early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; is %2 x %3, too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; refers to a data section this file does not have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; holds %2 bytes for %3 x %4 values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; has no valid checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; refers to data that was not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data of &lt;%1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data of &lt;%1&gt; (%2 x %3 at byte %4) fail their checksum: the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::XmlText</name>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::KMeans</name>
    <message>
        <source>Refined start: sub-sample %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refined start: clustering of the pooled centroids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of clusters must lie in 1..%1; it is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The over-clustering factor must lie in 1..5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over-clustering asks for %1 clusters of %2 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of iterations must be at least 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sub-sample fraction must lie in 0.0001..1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sub-sample of %1 % of %2 samples holds too few samples for %3 clusters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The refined start needs at least one sub-sampling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clustering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The initial centroids must be %1 rows of %2 values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial centroids: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clustering of all samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clustering from the merged centroids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model was not built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new samples have %1 variables; the model has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples are all alike: the distance measure takes its weights from how they differ and finds none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples differ by little more than the rounding of their values: the Mahalanobis distance takes its weights from how they differ and would weigh that rounding, which no centroid can resolve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K-means stopped at its maximum number of iterations (%1) before the clusters settled: samples still changed clusters on the last pass. A larger maximum lets it finish.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::KNN</name>
    <message>
        <source>The class column has %1 values for %2 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown distance weight code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown sample weight code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The segment vector has %1 entries for %2 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cross-validation needs at least two segments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum K must lie in 1..%1 (the samples outside the largest segment); it is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification of all calibration samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation segment %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model was not built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new samples have %1 variables; the model has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K must lie in 1..%1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::MLR</name>
    <message>
        <source>The singular value decomposition of X failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X is singular: rank %1 for %2 variables (collinear or constant columns, or too few samples). Remove variables or use a latent-variable model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data: X has %1 samples and %2 variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MLR needs Y for every sample: Y has %1 x %2 values for %3 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X or Y holds values that are NaN or infinite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few samples: MLR on %1 variables needs at least %2 samples, there are %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation segment %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for MLR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model was not fitted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new samples have %1 variables, the model %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new samples hold values that are NaN or infinite.</source>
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
    <name>KVB::Models</name>
    <message>
        <source>Unknown model kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data: X has %1 samples and %2 variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X holds %1 values that are NaN or infinite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model needs Y values, and none were given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y has %1 samples, X has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y holds %1 values that are NaN or infinite (missing Y?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y weights must be positive, one per Y column (%1 given for %2 columns).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown algorithm code %1 for this model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of components must be at least 1 (it is %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 components need at least %1 variables; X has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few samples: %1 components need at least %2 samples, there are %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y column %1 has no spread: there is nothing to model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation segment %1: preprocessing failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation segment %1: Y column %2 has no spread: there is nothing to model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation segment %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation segment %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for cross-validation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model of all calibration samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for the model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model was not fitted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new samples have %1 variables, the model %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new samples hold values that are NaN or infinite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference Y of the new samples (%1 x %2) does not match the model (%3 samples, %4 responses) or is not finite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for the prediction.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::OPLS</name>
    <message>
        <source>X holds no variation related to y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The predictive score vanished after %1 orthogonal components.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data hold only %1 orthogonal components; %2 were asked for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O-PLS needs data: X has no samples or no variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O-PLS models exactly one y variable; %1 were given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y has %1 values for %2 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of components must lie in 1..%1 for %2 samples and %3 variables; %4 was asked for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y has no spread.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for the computation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model was not built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new samples have %1 variables; the model has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new samples hold NaN or infinite values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class column has %1 values for %2 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few samples: %1 components need at least %2 samples, there are %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::PCA</name>
    <message>
        <source>Not enough memory for PCA.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::PCAMD</name>
    <message>
        <source>PCA-MD needs one class value per sample.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCA-MD needs integer class values (no NaN or fractions).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCA-MD needs at least two classes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::PLSDA</name>
    <message>
        <source>The class column has %1 values for %2 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for the computation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model was not built.</source>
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
    <name>KVB::SIMCA</name>
    <message>
        <source>The SIMCA model holds no class models.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class column has %1 values for %2 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data hold NaN or infinite values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class %1 has %2 samples; a SIMCA class model needs at least 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class %1 is fitted exactly by its model; no distance can be scaled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for the computation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::SVM</name>
    <message>
        <source>The SVM parameters were refused: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SVM training failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVC needs the SVM type C-SVC (0) or nu-SVC (1); the record has %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVR needs the SVM type epsilon-SVR (3) or nu-SVR (4); the record has %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown kernel type %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C must be greater than 0 (it is %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu must lie in (0, 1] (it is %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gamma must not be negative (it is %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The polynomial degree must not be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p (epsilon) must not be negative (it is %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stopping tolerance and the cache size must be greater than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data: X has no samples or no variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y has %1 values for %2 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2 of X is NaN or infinite; only finite values can be processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y of sample %1 is NaN or infinite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The segment vector has %1 entries for %2 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cross-validation needs at least two segments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model of all calibration samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation segment %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation segment %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for the computation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 bounds and step must be finite numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 step must be greater than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 axis would have %2 levels; at most 1000 are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid search failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a grid search needs a cross-validation segment vector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at log10 C (or nu) %2, log10 gamma %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libsvm could not train the model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid search failed: it needs one y column with a value per sample.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model was not built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new samples have %1 variables; the model has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new samples hold NaN or infinite values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid search failed: not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid search failed: SVC needs the type C-SVC or nu-SVC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid search failed: SVR needs the type epsilon-SVR or nu-SVR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid search failed: y takes one positive weight or none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model of all calibration samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cross-validation segment %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cross-validation segments %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libsvm stopped at its iteration limit before its stopping tolerance was met, in %1: such a model is where the solver stopped, not its optimum. A smaller C or a larger tolerance lets it finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 and gamma %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libsvm stopped at its iteration limit before its stopping tolerance was met, at %1 of the %2 grid points (%3): their scores are those of models where the solver stopped, not of its optimum. A smaller C or a larger tolerance lets it finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (log10 C (or nu) %2, log10 gamma %3, cross-validation segment %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu-SVR cannot fit y with C = %1: its coefficients, which sum to C nu times the number of samples, are held only to about C nu 2^-53 each, which moves its predictions by more than the whole range of y. Choose a smaller C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SVR model fits its calibration samples worse than the median of y alone: in the loss it minimises, its residuals cost %1 times the median&apos;s, and its optimum costs no more than the median&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SVR model fits its calibration samples worse than the median of y alone, in the loss it minimises, and its optimum fits them no worse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libsvm stopped at its iteration limit, its solution at C = %1 lost to rounding or unfinished; choose a smaller C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libsvm&apos;s solution at C = %1 is lost to rounding; choose a smaller C.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Transfer</name>
    <message>
        <source>The transfer needs at least two transfer samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master (%1 x %2) and slave (%3 x %4) do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer samples hold values that are NaN or infinite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDS parameters are out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for the transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer samples do not vary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The canonical correlation analysis failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope/bias needs at least two samples with predicted and reference values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The predicted or reference values are NaN or infinite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The predictions of response %1 do not follow its reference values.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::VarSel</name>
    <message>
        <source>The Fisher ratio needs at least two classes and more samples than classes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loading weights need at least two samples and a y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loading weights could not be computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X and y do not covary; the loading weights are undefined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each run takes %1 of the %2 samples, too few for %3 components.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UVE needs a cross-validation of at least two segments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data do not have the sizes a model needs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::VarSelSearch</name>
    <message>
        <source>CARS needs at least 2 sampling runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CARS needs at least 2 variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of components must be at least 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cross-validation segment leaves too few samples for a model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sampling ratio must lie above 0 and at most 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sampling ratio leaves %1 of %2 samples in each run, fewer than the %3 components + 1 the models need.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation of run %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling run %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling run %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for the computation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIA needs a classification or regression SVM type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The criterion does not suit the SVM type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIA needs at least 2 runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 variables each run do not fit the %2 variables of the data; each run must leave some out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A model of the runs gave no finite criterion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window size must be odd and at least 7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window of %1 variables is larger than the %2 variables of the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data hold too few samples for a model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window at variables %1 to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Frog needs at least 1 iteration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first subset of %1 variables does not fit the %2 variables of the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLS-DA needs y to hold integer class values of at least two classes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteration %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteration %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cross-validation gives %1 segment numbers for %2 samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cross-validation needs at least two segments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data hold %1 samples of X and %2 values of y; they must match and not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data hold values that are not finite; only finite values can be processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data (%1 x %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data hold no direction for a component.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The significance level must lie between 0.01 and 0.99.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stepwise regression needs at least 3 samples.</source>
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
        <source>Batchtreatment</source>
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
    <message>
        <source>Cluster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped at the iteration limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model of all calibration samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation segment %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterations %1</source>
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
