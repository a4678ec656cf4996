<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Aliment_COWDialg</name>
    <message>
        <source>COW (Correlation Optimized Warping) Method for Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COW with Manual Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Aliment_Manual</name>
    <message>
        <source>Manual Operation for Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Sample Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COW with Manual Operation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Aliment_Manual_Plot</name>
    <message>
        <source>Sample Mean</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AreaPropertyWidget</name>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Line Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filling Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AreaRootPropertyWidget</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filling Transparency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarPropertyWidget</name>
    <message>
        <source>No Filling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point(Style 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point(Style 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point(Style 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point(Style 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point(Style 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point(Style 6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point(Style 7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H-line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V-line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-diag-line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F-diag-Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diag-cross-Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filling Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Line Width</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarRootPropertyWidget</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseLineRemove_Manual</name>
    <message>
        <source>Manual Operation for Baseline Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseline Fitting Order and Applied Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Selected Samples(using Ctrl Key)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayed Lists Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results after Processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>airPLS with Manual Operation for Baseline Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitting Order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseLineRemove_Manual_Plot</name>
    <message>
        <source>More Data Points need to be Selected for Fitting to the Following Samples:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseLineRemove_Offset</name>
    <message>
        <source>Linear Offset Method for Baseline Correction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseLineRemove_airPLSDialog</name>
    <message>
        <source>airPLS Method for Baseline Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>airPLS with Manual Operation for Baseline Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchMethodListDlg</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method List is Empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence of the Added Methods were automatically Re-arranged according to the Logistic Running Order!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchRunnerBase</name>
    <message>
        <source>Batch Running Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data not Matched with the Model!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchTreatment4NewSampleDlg</name>
    <message>
        <source>New Samples Prediction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchTreatmentDlg</name>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model was made, but a set handed with it could not be applied to it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonWithNotDisappearMenu</name>
    <message>
        <source>Dependent Variable y Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVSegmentTable</name>
    <message>
        <source>Leave-one-out(LOO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systematic Selection(Mode 112233)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systematic Selection(Mode 123123)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Samples in each Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples not Found 
in any Segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples in 
Current Segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Segment</source>
        <comment>segment count</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CanvasPropertyWidget</name>
    <message>
        <source>Solid Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dash Dot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dash Dot Dot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Dash Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Grid X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Grid Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antialiase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid(Grade 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid(Grade 2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CenterScaleDialog</name>
    <message>
        <source>Variable Scaling.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorBox</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommonOPAboutBatch</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Methods with Manual Operation cannot be Included in Batch Processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Method was Added already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Node is not a Valid Method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Method included in the same Group was Added already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At Least one Method with Dependent Variable y were Added in the List.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Errors Happen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence of the Added Methods were automatically Re-arranged according to the Logistic Running Order!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods for Interpolation is Empty, Please Re-input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are some number in forceInclude are larger than %1, do you want to delete them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are some number in forceExclude are larger than %1, do you want to delete them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>) has no valid value on these data: its Range( [%1  %2] ) is empty, the data are too small for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>) is out of the Range( [%1  %2] ), Do You Want to Reset it to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>) is out of Range( [%1  %2] ), Do you Want to Re-set it to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the values accepted could not be written into the method: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretreat(%1): the data have no X axis to interpolate from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretreat(%1): the data have no X axis &quot;%2&quot; to interpolate from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter(x New Start) (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter(x New End) (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>) is out of the Range( [%1  %2) ), Do you Want to Reset it to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>) is out of Range( (%1  %2] ), Do you Want to Reset it to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretreat(%1): Parameter xNewEnd is Less than (or Equal to) xNewStart, Please Re-set it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Maximum Number of Variable(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number of variables is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Maximum Number of PCs(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Window Size(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Window Size of Variable Selection should be Odd, Do you Want to Re-set it to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Reduce Factor (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter PeakIndex (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Left Window Size(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Right Window Size(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Left Window Size (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Degree(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter DiffOrder(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Gap(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Segment(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Derivative(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Order(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter StandardIndex(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter K-class of Model(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Maximum Number K-class(</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateRangeWidget</name>
    <message>
        <source>Create New Subsets using Marked Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied Data Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>using Marked Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>using Unmarked Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outliers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods to Create New Subsets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurveStylePanel</name>
    <message>
        <source>Color Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filling Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomerPlotWidget</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal/External Plot Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Plot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeTrendingDialog</name>
    <message>
        <source>De-trending.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefineExpression</name>
    <message>
        <source>Define Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable/Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponential and Rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefineLineRangeDlg</name>
    <message>
        <source>Row Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Range Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Range Definition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefineRowColRangeDlg</name>
    <message>
        <source>New Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Every:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col Every:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Col Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Matrix Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Matrix Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RowSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ColSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Col Range Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeriDiffDlg</name>
    <message>
        <source>Direct Difference Method for Derivative</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeriSGDlg</name>
    <message>
        <source>Savitzky-Golay Method for Derivative</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeveloperTestWindow</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not yet Implemented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DistanceMeasureCombo</name>
    <message>
        <source>Euclidean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squared Euclidean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardized Euclidean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mahalanobis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kowalski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chebychev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine(c)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Cosine(1-|c|)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correlation Coefficient(r)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Correlation Coefficient(1-|r|)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jaccard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spearman Rank Correlation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kendall&apos;s tau Correlation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bray Curtis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DotRootPropertyPredictionWidget</name>
    <message>
        <source>Label Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DotRootPropertyWidget</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scatter Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DotRootPropertyWidget2</name>
    <message>
        <source>Label Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loadings Label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExternalItemWidget</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot each Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot each Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Selection and Plot Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot each Row/Column:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderSpectrumImportDlg</name>
    <message>
        <source>Enter File Folder Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to Select a File Folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De-select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Size-Matched Data automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Directory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Length not Matched with the Selected Samples!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Data First!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be read and were left out of the import:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spectrum could be read; nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset X Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset Y Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Point of Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Point of Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out of the list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read with remarks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not shown:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FossReader</name>
    <message>
        <source>Line %1: NX_VARIABLES or NY_VARIABLES changes between samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: data before a complete header (NX_VARIABLES, FIRST_WAVELENGTH, LAST_WAVELENGTH, WAVELENGTH_INCREMENT).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NY_VARIABLES is negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header announces more values than the file holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the sample has more than %2 spectral values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the sample has more than %2 Y values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last sample is incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FreezeSubTabeView</name>
    <message>
        <source>Switch to Graphical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip to a Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip to a Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Subset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Input Text to be Found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Input the Row No. to Skip to(1-%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Input the Column No. to Skip to(1-%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip to which Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Database</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FreezeTabeView</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy with Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip to a Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip to a Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Data Invalidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Row Number to be Added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Column Number to be Added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Input the Row No. to Skip to(1-%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Input the Column No. to Skip to(1-%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Illegal Data Exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Data Found, and Replace them Now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Illegal Characters Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Illegal Characters in Failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip to which Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Input the Text to be Replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Replaced Content is Illegal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Input the Content to be Found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Input the Text to be Found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Latter Value must be Larger than the Former One for Range Search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Input the Text to be Found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be Null!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Name Exists and Please Use another One.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Use another Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Database</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrozenTableWidget</name>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Found!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GapDlg</name>
    <message>
        <source>Gap Method for Derivative</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GapSegDlg</name>
    <message>
        <source>Gap-Seg Method for Derivative</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GaussiaFilterDlg</name>
    <message>
        <source>Gaussian Filter for Smoothing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Unknown or unrecognised JCAMP-DX format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GridSearchBaseDialog</name>
    <message>
        <source>Grid Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log10(Gamma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log10(C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start and end of both axes must be numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search did not finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid search failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RMSE(Val)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libsvm stopped at its iteration limit in %1 of the cross-validation trainings of this grid point: its score is that of models where the solver stopped, not of its optimum.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GridSearchDialog_SVC</name>
    <message>
        <source>Log10(C)/Nu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GridSearchRunner</name>
    <message>
        <source>Grid Search Running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HCAClassifyDlg</name>
    <message>
        <source>Classify Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HCAClassifyModel</name>
    <message>
        <source>Class No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples Index</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportFormatRegistry</name>
    <message>
        <source>Open Excel File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel File(*.xls *.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open ASCII File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII File(*.txt *.csv *.tsv *.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Matlab File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matlab File(*.mat)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportLanding</name>
    <message>
        <source>Nothing could be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data matrix could not be built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data matrix could not be added to the project.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportLauncher</name>
    <message>
        <source>Open ASCII File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII File(*.txt *.csv);;All file(*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Excel File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel File(*.xls *.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open JCAMP-DX File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JCAMP-DX File(*.JCM *.DX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Loaded in Failure.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportNodeDlg</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Node [  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ] Exists already!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignored to Import the Node since it Exists in the Navigation List.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Same with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InitAppDlg</name>
    <message>
        <source>Orvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InternalItemWidget</name>
    <message>
        <source>Add X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot each Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot each Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Selection and Plot Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot each Row/Column:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InternalScatterColPropertyWidget</name>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTriangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTriangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LTriangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTriangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XCross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filling Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different Symbol to each Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependent Variable y</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterpolateDialog</name>
    <message>
        <source>Interpolation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No X-axis is Included in the Selected Data and cannot be Processed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JcampDataDecoder</name>
    <message>
        <source>line %1 of the data table begins at X = %2, but its first value lies at X = %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JcampReader</name>
    <message>
        <source>values (%1 spectra of %2 points)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JcampTableState</name>
    <message>
        <source>the data table holds %1 points, but %2 declares %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>points</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelCarsPLS</name>
    <message>
        <source>CARS-PLS</source>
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
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelOPLSDAMCUVE</name>
    <message>
        <source>MC-UVE-OPLS-DA</source>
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
    <name>KVB::Interfaces::NodeCommandVarSelPLSDAMCUVE</name>
    <message>
        <source>MC-UVE-PLS-DA</source>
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
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelUnweightedW</name>
    <message>
        <source>Unweighted Loadings</source>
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
    <name>LegendPropertyWidget</name>
    <message>
        <source>Move Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineObjectPropertyWidget</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinePropertyWidget</name>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Symbol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineRootPropertyWidget</name>
    <message>
        <source>Opposite Plot (Two Lines only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadDataFromFossDlg</name>
    <message>
        <source>Load Foss File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset X Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset Y Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Point of Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Point of Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its size differs from the first file&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its values do not add up to its samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many values to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadDataFromJcampDlg</name>
    <message>
        <source>Load JCAMP-DX Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset X Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Point of Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Point of Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8 without BOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its point count differs from the first file&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many values to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be read; nothing was imported:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadDataSelectFileTypeDlg</name>
    <message>
        <source>File type selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the data file type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel file(*.xls *.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascii file(*.txt *.csv *.tsv *.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matlab file(*.mat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPC file(*.spc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPA file(*.spa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JCAMP-DX file(*.dx *.jdx *.jcm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foss file(*.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadModeImportDlg</name>
    <message>
        <source>Delete Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retain Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Chemical Coordinate Included and a Mathematical One Generated automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Coordinate Included and Input the Location Manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Chemical Coordinate Included and Experimental Conditions Input Manually to Produce it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Coordinate Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Value of Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Value of Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Data Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targeted Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable X and Dependent Variable y in Pair (Mode xyxyxy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Interpolation Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Parameters Found, and Targeted Parameters Applied to Re-set them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing could be imported from the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadModeMatrixBuilder</name>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check and Re-set the Targeted Parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Parameter used to Chemical Coordinate Location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Chemical Coordinate Contained in the Current File, Do You Want to Skip it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table is too large to be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) of the data were not numbers and were imported as NaN.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing could be imported from the table.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingMatlabDlg</name>
    <message>
        <source>Variable Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no variables.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MSCDialog</name>
    <message>
        <source>MSC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MW_AnomalyDetection</name>
    <message>
        <source>Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotelling&apos;s T2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MW_ImportData</name>
    <message>
        <source>Original Spectra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MW_Modeling</name>
    <message>
        <source>Pre Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MW_NewSamplePage</name>
    <message>
        <source>Pre Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MW_Pretreat</name>
    <message>
        <source>Available Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Parameter Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Parameter Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommend Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute Pretreat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Pretreat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A PCA model has no y to judge pretreatments by.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ParameterSetting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalization and standard normal variables can only choose one at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretreated Spectra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretreated %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MW_SamplePartition</name>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KS (PCA-Score)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPXY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euclidean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mahalanobis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kowalski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chebychev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine(c)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Cosine(1-|c|)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correlation Coefficient(r)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Correlation Coefficient(1-|r|)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jaccard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spearman Rank Correlation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kendall&apos;s tau Correlation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bray Curtis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration sample number must more than two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation sample number must more than two.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MW_Validation</name>
    <message>
        <source>Pre Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MW_VariableSelection</name>
    <message>
        <source>Variable Selection Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ParameterSetting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A project without Y values has no prediction error to optimise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretreated Spectra with Variable Selection Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear the currently selected variable, re-optimize the parameters and select the variable?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear the currently selected variable, optimize the parameters and re-select the variable?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Methods Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to restore the optimized parameters?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to select all variables?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to select all variables? If so, we will delete the subsequent step results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters is changed, we will delete subsequent steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a need to select variables instead of samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least two variable needs to be selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable selection is changed, do you want to recalculate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable selection is changed, do you want to delete subsequent steps and recalculate?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumetrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an Existing Project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Current Project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Current Project as a New Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the Current Project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes to the Project&quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Opened Success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Opened in Failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid File Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project File (*.nzk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Created in Failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Saved in Failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Saved Success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open this project. Do you want to delete it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open the user document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Contents to be Found for Printing Preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Data to be Plotted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Loaded in Failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node Import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowChild</name>
    <message>
        <source>Next Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete subsequent steps and recalculate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data not Matched with the Model!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowNew</name>
    <message>
        <source>Lumetrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for More Information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLS Regression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial Least Squares Regression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLS2 Regression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial Least Squares-2 Regression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVR Regression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Vector Machine Regression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLS-DA Classification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial Least Squares Discriminant Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLS2-DA Classification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial Least Squares-2 Discriminant Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVC Classification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Vector Machine Classification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation for Classification Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification Analysis of Validation Set on the basis of an Existing Model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation for Regression Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regression Analysis of Validation Set on the basis of an Existing Model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction unknown sample with Classification Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction of Unknown Observations by using Classification Analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction unknown sample with Regression Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction of Unknown Observations by using Regression Analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an Existing Project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Current Project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Current Project as a New Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the Current Project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize Quick Access Bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Active Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Information about the System.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Model Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load New Sample Data Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project File (*.nzk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open this project. Do you want to delete it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Opened in Failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid File Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Nodes from another Project File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open the user document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Data to be Plotted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch and Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a Batch of Methods in the Current Project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify a Batch of the Current Project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply a Batch of the Current Project to its Data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Guided Tour of the Program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pdf Files(*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Lines of Several Matrices Together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Loaded in Failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Spectra with their Sample Information: Import, Search, Average and Copy into the Project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validate a Model of the Project or Predict New Samples with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer a Model of the Project to Another Instrument, or Update it with New Samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualToolDialog</name>
    <message>
        <source>Data Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Samples in each Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance among Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied Samples using Selected Data Points of Current Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkedTableAssembler</name>
    <message>
        <source>Prediction model do not need Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCA model do not need Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLS2 model need two or more columns Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need one column Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only need one column Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sample data needs to be imported, 
Please mark some rows as samples first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No variable data needs to be imported, 
Please mark some columns as X variable first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Axis value at cell(%1, %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis_%1</source>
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
        <source>Invalid Y value at cell(%1, %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y_%1</source>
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
        <source>Invalid X value at cell(%1, %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification model need all Y is integer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatContainerCheck</name>
    <message>
        <source>The variable %1 is nested too deeply to be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: a cell or structure in it declares %2 elements, but its data have room for at most %L3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: a part of it runs past its end or past the end of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: the header of a variable runs past its end or past the end of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: it declares %L2 bytes, but its parts take %L3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: an array in it declares %L2 bytes, but its parts take %L3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: an array in it holds %L2 values, but its dimensions need %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: at byte %L1 it holds no variable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: after the variable %1, at byte %L2, it holds no variable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: a variable declares %L1 bytes, but the file holds %L2 from its start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: it declares %L2 bytes, but the file holds %L3 from its start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: the compressed data of a variable are cut short or corrupt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its compressed data are cut short or corrupt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: it declares %L2 bytes, but its compressed data hold %L3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its compressed data hold more than the %L2 bytes it declares.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its compressed element declares %L2 bytes, but its data end after %L3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: it declares %L2 bytes, which is no whole number of eight-byte words.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatFileReader</name>
    <message>
        <source>The variable %1 declares %2 values; at most %L3 can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its values are of an unknown type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its dimensions need %L2 values, but its data hold %L3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its dimensions need %L2 values, but the file holds %L3 of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 declares %2 × %3 values; at most %L4 can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its data of %L2 bytes are no whole number of values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is a cell array and is not numeric data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is a structure and is not numeric data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is an object and is not numeric data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is text and is not numeric data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is a sparse matrix and is not numeric data that can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its values are stored in a type its class does not name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is not numeric data (its class is %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 holds complex values; only real numeric data can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is listed in the file, but its values cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatLevel4Check</name>
    <message>
        <source>The file is damaged: the variable at byte %L1 declares a name of %L2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: the variable at byte %L1 declares a name of %L2 bytes, but the file holds %L3 after its header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: the variable at byte %L1 has no name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its name does not end with a zero byte within the length of %L2 its header declares.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its header&apos;s flag of an imaginary part is %L2, neither 0 nor 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its header declares a text with an imaginary part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its header declares %L2 rows and %L3 columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its header declares a sparse matrix stored in %L2 rows and %L3 columns; it takes at least one row and 3 or 4 columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its sparse matrix declares %2 rows and %3 columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 declares a sparse matrix of %2 rows and %3 columns; at most %L4 of each can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read as a MATLAB file: it has no header of level 5 or later, and the type code of its first level-4 variable is %1 read little-endian and %2 read big-endian; it must lie between 0 and 4052.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read as a MATLAB file: the type code of its first variable, %1, names the number format %2 (2 and 3 are VAX, 4 Cray); only IEEE numbers (0 little-endian, 1 big-endian) can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read as a MATLAB file: the type code of its first variable, %1, has %2 as its hundreds digit, which must be 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read as a MATLAB file: the type code of its first variable, %1, names the precision %2; known are 0 to 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read as a MATLAB file: the type code of its first variable, %1, names the class %2; known are 0 (numeric), 1 (text) and 2 (sparse).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: it ends after %L1 of the 128 bytes of a MATLAB file&apos;s header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: its header ends with the bytes %1 where a MATLAB file&apos;s has the byte-order mark &quot;IM&quot; or &quot;MI&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read: its header declares the version 0x%1; known are 0x0100 (level 5) and 0x0200 (level 7.3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read as a MATLAB file: it ends after %L1 of the 20 bytes of its first variable&apos;s header.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatReaderProcess</name>
    <message>
        <source>MATLAB 7.3 files are read by %1, which is missing beside the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be read: its name or the list of variables is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MATLAB 7.3 files are read by %1, which could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to read the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be read in time: its MATLAB 7.3 reader stopped answering and was ended. The file may be damaged. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is damaged: its MATLAB 7.3 (HDF5) data cannot be read. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading of %1 was cancelled. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be read: its MATLAB 7.3 reader was killed before it had answered. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiChild</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiChildMatrixPlot</name>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X|Y|Z</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiChildMatrixPlot_3D</name>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X|Y|Z</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiChildStartPage</name>
    <message>
        <source>Start Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-family: sans-serif; margin: 2em;&quot;&gt;&lt;h2&gt;Welcome to Lumetrix&lt;/h2&gt;&lt;p&gt;Create a new project or open an existing one from the File menu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelBetaCoefficientsBase</name>
    <message>
        <source>Beta Coefficients</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelBiPlotBase</name>
    <message>
        <source>Loadings to Origin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelExteriorXYLoadingsBase</name>
    <message>
        <source>X Loadings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Loadings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependent Variable y</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelInfluence2Base</name>
    <message>
        <source>T2 Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leverage Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelInfluenceCommon</name>
    <message>
        <source>Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelLeverageHotellingsT2Base</name>
    <message>
        <source>T2 Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leverage Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leverage Sample</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelLoadingBase</name>
    <message>
        <source>Loadings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelLoadingWeightsBase</name>
    <message>
        <source>Loading Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Loadings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelOrthExteriorXYLoadingsBase</name>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelOrthLoadingWeightsBase</name>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelOrthOLoadingsBase</name>
    <message>
        <source>Orthogonal Loadings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelOrthSplotBase</name>
    <message>
        <source>S-plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested PC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelOrthXYLoadingsBase</name>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelPredictedReferenceBase</name>
    <message>
        <source>Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelResidualsBase</name>
    <message>
        <source>Q-r Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelResultBase</name>
    <message>
        <source>Suggested PC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelScoresBase</name>
    <message>
        <source>Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotelling&apos;s T2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelXOrY_ERCalValBase</name>
    <message>
        <source>Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelXYERCalValBase</name>
    <message>
        <source>Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependent Variable y</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiModelXYLoadingsBase</name>
    <message>
        <source>X Loadings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Loadings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependent Variable y</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiPCAInfluence</name>
    <message>
        <source>Explained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiPredictionBaseBiplot</name>
    <message>
        <source>Loadings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiPredictionBaseHotellingT2Leverage</name>
    <message>
        <source>Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T2 Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leverage Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiPredictionBaseInfluence2</name>
    <message>
        <source>Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T2 Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leverage Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiPredictionBasePredicted</name>
    <message>
        <source>Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiPredictionBaseResiduals</name>
    <message>
        <source>Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiPredictionBaseScores</name>
    <message>
        <source>Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotelling&apos;s T2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiPredictionBaseXExplainedResiduals</name>
    <message>
        <source>Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiPredictionBaseXSampleExplainedResiduals</name>
    <message>
        <source>Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiPredictionBaseXYExplainedResiduals</name>
    <message>
        <source>Calibration Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependent Variable y</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiPredictionWindowBase</name>
    <message>
        <source>Validation Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiValidationPredictedReference</name>
    <message>
        <source>External Validation Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiVarSelBase</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Included by Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded by Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontalLine1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontalLine2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiVarSel_CarsPLS</name>
    <message>
        <source>Selected Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiVarSel_Splot_OPLS</name>
    <message>
        <source>V-Line (1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V-Line (2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Included by Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded by Force</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiVarSel_Splot_OPLSDA</name>
    <message>
        <source>V-Line (1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V-Line (2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Included by Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded by Force</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MdiVarSel_StepMLR</name>
    <message>
        <source>Selected Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MedianFilterDlg</name>
    <message>
        <source>Median Filter Method for Smoothing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MethodActionLists</name>
    <message>
        <source>Kennard-Stone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPXY Partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCA-Score Kennard-Stone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Uniform Sample Partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Normalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Scaling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNV Transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving Average for Smoothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaussian Filter for Smoothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median Filter Method for Smoothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savitzky Golay Method for Smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penalized Least Squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap Method for Derivative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap-Seg Method for Derivative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savitzky-Golay Method for Derivative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Difference Method for Derivative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>airPLS Method for Baseline Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear Offset Method for Baseline Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COW (Correlation Optimized Warping) Method for Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De-trending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation (Sample/Variable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Operation for Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COW with Manual Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Operation for Baseline Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>airPLS with Manual Operation for Baseline Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCA-MD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLS-DA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLS2-DA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O-PLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O-PLS-DA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLS2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MLR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KNN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K-means</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HCA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MethodsNodeProject</name>
    <message>
        <source>Methods Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods Selection for Data Pre-processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UVE Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MC-UVE Methods</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelApplyLaunchers</name>
    <message>
        <source>Validation and Prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation for Regression Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation for Classification Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction unknown sample with Regression Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction unknown sample with Classification Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction unknown sample with Exploratory Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDS Method for Model Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCA Method for Model Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SB Method for Model Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TR Method for Model Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelBaseDialog</name>
    <message>
        <source>Data Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependent Variable y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLS Method for Modeling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of LVs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Standard Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interquartile Range(IQR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Selection and Pre-processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCCV(Monte Carlo Cross-validation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Size is not Larger enough for Modeling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Data First for Modeling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Matching of Datasets for Training and Validation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Matching of Datasets for Training and Prediction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Dependent Variable y First.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check the Sample Table for Cross-validation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDlg_HCA</name>
    <message>
        <source>Single Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ward Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clustering Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HCA Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HCA Method for Exploratory Analysis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDlg_KMeans</name>
    <message>
        <source>K-means Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Number of Clustering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over Clustering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Empty Clusters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Values Optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Clustering Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of Iteration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K-means Method for Exploratory Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage * Samples must be greater than 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over Clustering * Class Number of Clustering must be less than Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check the Table of Initial Clustering Samples.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDlg_KNN</name>
    <message>
        <source>P Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reciprocal of Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reciprocal of Sample Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of K Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KNN Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KNN Method for Classification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDlg_MLR</name>
    <message>
        <source>with Intercept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependent Variable y Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MLR Method for Regression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Dependent Variable y First.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Number of Variables must be less than the Number of Samples in each Cross-validation Running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDlg_OPLS</name>
    <message>
        <source>O-PLS Method for Regression</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDlg_OPLSDA</name>
    <message>
        <source>O-PLS-DA Method for Classification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDlg_PCA</name>
    <message>
        <source>PCA Method for Exploratory Analysis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDlg_PCAMD</name>
    <message>
        <source>PCA-MD Method for Classification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDlg_PCR</name>
    <message>
        <source>PCR Method for Regression</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDlg_PLS</name>
    <message>
        <source>PLS Method for Regression</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDlg_PLS2</name>
    <message>
        <source>Dependent Variable y Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLS2 Method for Regression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check Data Length of Dependent Variable y.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDlg_PLS2DA</name>
    <message>
        <source>PLS2DA Method for Classification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDlg_PLSDA</name>
    <message>
        <source>PLS-DA Method for Classification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelDlg_SVM</name>
    <message>
        <source>SVR Method for Regression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVC for Classification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVR Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVC Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelHCAPropertyDlg</name>
    <message>
        <source>Single Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ward Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkage Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelKMeansPropertyDlg</name>
    <message>
        <source>Centering Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of Iteration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over Clustering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Empty Clusters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Values Optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Centroid Guess</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelKNNPropertyDlg</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reciprocal of Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reciprocal of Sample Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K-fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of K Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelLatentPanelBase</name>
    <message>
        <source>K-fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of PCs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelMLRPropertyDlg</name>
    <message>
        <source>with Intercept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K-fold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelModifyDialog</name>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Model using New Samples and/or Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modeling Methods Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the Original Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependent Variable y Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(The First y (y1) will be Applied for Variable Selection or OSC Pre-treatment etc., if Involved.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>using Marked or UnMarked Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>using New Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked or Unmarked Sample/Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training Set Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation Set Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction Set Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Length of Row and Column must be both Larger than 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Length of Row and Column must be both Larger than 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Length not Matched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds custom cross-validation segments, which cannot be rebuilt for %2 samples; choose another kind of cross-validation for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Dependent Variable y First.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check Data Length of Dependent Variable y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Traning Set cannot be Empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Size for Training and Validation not Matched!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Size for Training and Prediction not Matched!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Number of Samples must be Larger than the Number of Variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modeling in Failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run ended without a new model; nothing was added to the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The training data went through every method of the list already: there is nothing to run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The methods cannot be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The training data are the data of the model &quot;%1&quot;, which went through %2 before its fit and cannot be taken back to before them. Keep these methods, as they are, first among the methods, or train on the data the model was made from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The methods that made the model&apos;s data cannot be copied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelPCAPropertyDlg</name>
    <message>
        <source>SVD Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIPALS Method</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelPCBasicPropertyDlg</name>
    <message>
        <source>SVD Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIPALS Method</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelPLSBasicPropertyDlg</name>
    <message>
        <source>SIMPLS Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIPALS Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KPLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O-PLS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelParaChoices</name>
    <message>
        <source>Leav-one-out(LOO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systematic Selection(Mode 112233)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systematic Selection(Mode 123123 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systematic Selection(Mode 123123)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Standard Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interquartile Range(IQR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euclidean Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squared Euclidean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardized Euclidean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mahalanobis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kowalski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chebychev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Cosine(c)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Cosine(1-|c|)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correlation Coefficient(r)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Correlation Coefficient(1-|r|)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hamming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jaccard Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spearman Rank Correlation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kendall&apos;s tau Correlation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bray Curtis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelParameterBaseDlg</name>
    <message>
        <source>PLS Method for Modeling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCCV(Monte Carlo Cross-validation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of LVs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check the Sample Table for Cross-validation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to change the parameters? if so the pretreat methods and parameters recommended will be cleared, and the results of subsequent steps will be cleared also.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to change the parameters? if so the results of subsequent steps will be cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to change the parameters? if so the pretreat methods and parameters recommended will be cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelParameterDlg_PCA</name>
    <message>
        <source>PCA Method for Exploratory Analysis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelParameterDlg_PCAMD</name>
    <message>
        <source>PCA-MD Method for Classification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelParameterDlg_PCR</name>
    <message>
        <source>PCR Method for Regression</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelParameterDlg_PLS</name>
    <message>
        <source>PLS Method for Regression</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelParameterDlg_PLS2</name>
    <message>
        <source>PLS2 Method for Regression</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelParameterDlg_PLS2DA</name>
    <message>
        <source>PLS2DA Method for Classification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelParameterDlg_PLSDA</name>
    <message>
        <source>PLS-DA Method for Classification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelParameterDlg_SVM</name>
    <message>
        <source>SVR Method for Regression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVC for Classification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVR Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVC Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelPropertyDlgBase</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelSVCPropertyDlg</name>
    <message>
        <source>C-SVC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu_SVC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial Basis Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigmoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVM Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kernel Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K-fold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelSVRPropertyDlg</name>
    <message>
        <source>Epsilon-SVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu-SVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial Basis Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigmoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependent Variable y in Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K-fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVM Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kernel Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu-SVM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree of  Kernel Polynomial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelTransferBaseDialog</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependent Variable y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Selection and Parameter Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Size is not Larger enough for Modeling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Data First for Modeling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Matching of Datasets for Training and Validation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Matching of Datasets for Training and Prediction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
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
        <source>Validation Set has not Y :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select the Master Data First.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Matching of Datasets for Master and Slave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model&apos;s data were made by no recorded method: the samples are taken as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods applied to the samples before the model: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data already record %1: not applied again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slave set is another instrument&apos;s: only how it was made is checked; the transfer maps its variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model&apos;s data were made with %1, which cannot be repeated on other samples.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelTransfer_CCA_Dialog</name>
    <message>
        <source>CCA Method for Model Transfer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelTransfer_PDS_Dialog</name>
    <message>
        <source>PDS Method for Model Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of LVs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelTransfer_SB_Dialog</name>
    <message>
        <source>Slave Matrix has real Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SB Method for Model Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Data First for Modeling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave Set has not Y :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelUpdate_TR_Dialog</name>
    <message>
        <source>Number of LVs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight of Transfer Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TR Method for Model Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelingBaseTabWidget</name>
    <message>
        <source>Target Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelingTabWidget_OPLS</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelingTabWidget_OPLSDA</name>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modeling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelingTabWidget_PCAMD</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelingTabWidget_PCR</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelingTabWidget_PLS</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelingTabWidget_PLS2</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelingTabWidget_PLS2DA</name>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modeling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelingTabWidget_PLSDA</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoveAverageDlg</name>
    <message>
        <source>Moving Average for Smoothing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MsgOutputPan</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Parameters File (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Opened in Failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Saved Success.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NodePickDlg</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoiseDialog</name>
    <message>
        <source>Add Noise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NormalizeDlg</name>
    <message>
        <source>Sample Normalization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OSCDialog</name>
    <message>
        <source>OSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Dependent Variable y First.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvaneQT</name>
    <message>
        <source>RePlot (Copies)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RePlot (Vectors)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RePlot (Matrix)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RePlot (Row Set)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternSelectDlg</name>
    <message>
        <source>Project Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern 6</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotRibbonGroups</name>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Re-set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark one by one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark with Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark with Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmark all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotTittlePropertyWidget</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotTittlePropertyWidget_3D</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotTypeDlg</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scatter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Scatter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotTypeDlg3D</name>
    <message>
        <source>Plot Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependant Variable y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Scatter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotTypeDlg3DSurface</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Surface</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotTypeScatterDlg</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependant Variable y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlsDaClassNotice</name>
    <message>
        <source>%1 classes: PLS-DA takes the classes as ordered numbers and fits one y to them, so its results hold only for classes in a natural order. PLS2-DA models each class on its own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreCalculatePropertyDlg</name>
    <message>
        <source>Target Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreDerivativeGapSegPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derivative Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now nGap must be odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now nSeg must be odd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreSmoothingGaussiaFilterPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreSmoothingMoveAveragePropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Window Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreSmoothingSGPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polynomial Order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PredictionBaseTabWidget</name>
    <message>
        <source>Target Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Spectra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretreated Spectra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PredictionTabWidget_OPLS</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PredictionTabWidget_OPLSDA</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PredictionTabWidget_PCAMD</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PredictionTabWidget_PCR</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PredictionTabWidget_PLS</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PredictionTabWidget_PLS2</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PredictionTabWidget_PLS2DA</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PredictionTabWidget_PLSDA</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PretreatBaseDialog</name>
    <message>
        <source>Data Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results after Processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters Setting &amp; Data Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PretreatDefaultParametersSettingDlg</name>
    <message>
        <source>Pretreat Default Parameters Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretreat Method List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PretreatDialog_Calculate</name>
    <message>
        <source>Parameters Setting and Data Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation (Sample/Variable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Generate Suitable Expression First.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aborting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result is a %1 x %2 matrix; only a single row of %3 values can be placed in the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result is a %1 x %2 matrix; only a single column of %3 values can be placed in the data.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PretreatedCopy</name>
    <message>
        <source>Pretreated Spectra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes to the Project &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes to the Project&quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project File (*.nzk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Created in Failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Saved in Failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Saved Success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Opened Success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Opened in Failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid File Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a classification model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a regression model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This model has not yet been completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These nodes could not be read and were left out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file still holds them: the project is saved only under a name you choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No space left on the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These nodes shared their identifier with another node and were given one of their own:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectTreeModel</name>
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Name &quot;%1&quot; Exists, Please Use another One.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectTreePan</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectTreeView</name>
    <message>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scatter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Scatter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted by Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted by Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Data Invalidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as txt File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as csv File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Define</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Node Cannot be Deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are You Sure to Delete Node </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project File (*.nzk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Saved Success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node Exists already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Illegal Data Found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Data Found. Do you Want to Replace them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Data Replaced Success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The File &quot;%1&quot; Cannot be Written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Txt files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataSet are not match,are you sure to paste range? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Ranges [ %1 ] Lie beyond &quot;%2&quot; (%3 Rows, %4 Columns); Nothing is Pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Pre-processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modeling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of the methods recorded as having made &quot;%2&quot; (%3). Deleted, the data no longer say they went through it: models built on &quot;%2&quot; afterwards take new samples without it, so samples are not treated as these data were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; records how &quot;%2&quot; was made: %3. Deleted, the data count as taken as they are: models built on &quot;%2&quot; afterwards take new samples as they are, without these methods, so samples are not treated as these data were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are the data of the model &quot;%1&quot;: the model itself then treats new samples so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the method from the record?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the record?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is part of the model &quot;%3&quot; (%2), which cannot be kept without it: deleting it deletes the model.
Delete the model &quot;%3&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the copy of the data the model &quot;%2&quot; was fitted to. Sets of it leave the model as it is; a model fitted on a set (Modify Model) is a new model, which takes new samples through the methods these data went through, then the cut to the set&apos;s columns.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Property</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Property3D</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scatter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyTreeView</name>
    <message>
        <source>Canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyTreeView_3D</name>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&lt;h3&gt;Lumetrix&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;For more information about Lumetrix, its manuals and updates, please contact ZK or visit the ZK web site.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; ZK. All rights reserved.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Algorithms Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of PCs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Noise Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation Method (to Variable y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K-fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVM Parameter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Epsilon-SVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu-SVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-SVC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu_SVC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial Basis Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigmoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu-SVM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu must be greater than 0; the stored nu is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVM Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kernel Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RMSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACC Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Number of Running Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Variables each Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin or RMSE Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin or ACC Value using Cross-validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Total Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIMPLS Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIPALS Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KPLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O-PLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVD Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regression Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluation Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Initialized Variable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QXlsx::Document</name>
    <message>
        <source>the part ends early (cut short, or it does not inflate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not well-formed XML: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the package names no workbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds more than %2 strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row number %1 is outside the sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 has more than %2 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cell reference &quot;%1&quot; is not a cell of a sheet (A1 to XFD1048576)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cell in row %1, column %2 refers to shared string %3, but the workbook has %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sheet holds more than %1 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not well-formed XML (%1, line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the workbook %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the workbook names no part for this sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a %1, which holds no cells to read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the sheet &quot;%1&quot; of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QXlsx::LoadDataTableModel</name>
    <message>
        <source>Exclude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QXlsx::SheetModelExt</name>
    <message>
        <source>Exclude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtColorPicker</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Qtitan::AboutDialog</name>
    <message>
        <source>About Us</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Qtitan::RibbonQuickAccessBar</name>
    <message>
        <source>Customize Quick Access Bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuantileNormDialog</name>
    <message>
        <source>Quantile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QwtPickerPopMenu</name>
    <message>
        <source>Export Chart ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QwtPickerPopMenuHCA</name>
    <message>
        <source>Classify</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QwtPlotEx</name>
    <message>
        <source>Switch to Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as a File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exported.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeText</name>
    <message>
        <source>%1 Range: &quot;%2&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Range: %2 lies outside 1 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReaderWaitDialog</name>
    <message>
        <source>%1 received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the reader.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReduceAverageDialog</name>
    <message>
        <source>Reduce Average</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResampleQuestion</name>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RibbonWindow</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Lumetrix
Shows the basic information and the version of the system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize the Ribbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tab Names on the Ribbon only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office 2007</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows 7 Scenic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office 2010</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office 2013</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI Aware (new)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show below the Ribbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show above the Ribbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Customization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SGDlg</name>
    <message>
        <source>Savitzky Golay Method for Derivative</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SNVDlg</name>
    <message>
        <source>SNV Transformation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SamplePartitionBaseDialog</name>
    <message>
        <source>Data Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Partition Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Set Sample Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation Set Sample Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Set Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation Set Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select the Sample Table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

exception in %1():  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select the Right Matrix.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SamplePartitionDistanceDialog</name>
    <message>
        <source>P Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance Measure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SamplePartition_KS_Dialog</name>
    <message>
        <source>Kennard-Stone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SamplePartition_Manual_Dialog</name>
    <message>
        <source>Calibration Set No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row No. is too Large!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Row No. is repeated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Set No. is Empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Set No. contains illegal character!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SamplePartition_PCAScores_Dialog</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Standard Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interquartile Range(IQR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCA-Score Kennard-Stone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SamplePartition_SPXY_Dialog</name>
    <message>
        <source>Y Titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPXY Partition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SamplePartition_YUniform_Dialog</name>
    <message>
        <source>Y Titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Uniform Sample Partition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SamplePartition_rand_Dialog</name>
    <message>
        <source>Random Partition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveModelToFileDlg</name>
    <message>
        <source>Select Sub-node to be Saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scatter3DPropertyWidget</name>
    <message>
        <source>Plot Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScatterLegendPropertyWidget_3D</name>
    <message>
        <source>Top Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScatterPropertyWidget_3D</name>
    <message>
        <source>Sphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesh Cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScatterRootPropertyWidget_3D</name>
    <message>
        <source>Show Gridline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Legend Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gridline Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Shadow Quality</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchNodeDlg</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show [</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>] Sub-node only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Project</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchNodeModel</name>
    <message>
        <source>Node Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchSizeChecks</name>
    <message>
        <source>The sampling ratio %1 keeps %2 of the %3 samples in each run, fewer than the %4 latent variables + 1.
Raise the sampling ratio or lower the number of latent variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window of %1 variables is wider than the %2 variables of the data.
Moving-window PLS needs data of at least %1 variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each run takes %1 variables, but the data have only %2.
MIA needs more variables than each run takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The walk starts from %1 variables, but the data have only %2.
Random Frog needs at least %1 variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmoothPLSDlg</name>
    <message>
        <source>Penalized Least Squares</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpaReader</name>
    <message>
        <source>Not an SPA file: the file is too short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken SPA file: the point count %1 is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken SPA file: no X axis limits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken SPA file: no data block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken SPA file: the data block reaches past the end of the file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpcFolderReader</name>
    <message>
        <source>subfile %1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many values to import (%1 spectra of %2 points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its point count differs from the first file&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>values (%1 spectra of %2 points)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpectrogramPropertyWidget</name>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpectrumFile</name>
    <message>
        <source>Cannot open the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large for a spectrum file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file declares %L1 %2; at most %L3 can be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepNodeFactory</name>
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
        <comment>workflow step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modeling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation</source>
        <comment>new samples</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction</source>
        <comment>new samples</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StickPropertyWidget</name>
    <message>
        <source>Stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Symbol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StickRootPropertyWidget</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SuperMdiMatrixSubSetPlotExternal</name>
    <message>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scatter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SuperPropertyWidgetExternal</name>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scatter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Surface3DPropertyWidget</name>
    <message>
        <source>Plot Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SvmGridJob</name>
    <message>
        <source>There is no training matrix to search on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The training matrix has no dependent variable &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SvmParameterPanel</name>
    <message>
        <source>Epsilon-SVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu-SVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-SVC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu-SVC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial Basis Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigmoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu-SVM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVM Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kernel Function</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SymbolCurve</name>
    <message>
        <source>Validation Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SymbolShapeBox</name>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D-triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U-triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R-triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H-line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V-line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star(Style 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star(Style 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestBaseLine_airPLS</name>
    <message>
        <source>Whatever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEP Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of Iteration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Original Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Spectra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mat File (*.mat)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestDataLoader</name>
    <message>
        <source>Read Matlab File &quot;%1&quot; in Failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; is missing or too short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; does not match &quot;%2&quot; in size.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextTableReader</name>
    <message>
        <source>The file is too large to be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the Separator at first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table is too large to be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no readable table.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransposeDlg</name>
    <message>
        <source>Data Transpose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserWizard</name>
    <message>
        <source>User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as a whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Guide File Saved in Failure.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidationBaseTabWidget</name>
    <message>
        <source>Target Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Spectra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretreated Spectra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidationTabPage</name>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systematic Selection (Mode 112233)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systematic Selection (Mode 123123)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Samples in each Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples in 
 Current Segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples not Found 
 in any Segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave-One-Out (LOO))</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidationTabWidget_OPLS</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidationTabWidget_OPLSDA</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidationTabWidget_PCAMD</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidationTabWidget_PCR</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidationTabWidget_PLS</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidationTabWidget_PLS2</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidationTabWidget_PLS2DA</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidationTabWidget_PLSDA</name>
    <message>
        <source>Other Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelMcuvePanel</name>
    <message>
        <source>Number of Added Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Ratio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelMethodText</name>
    <message>
        <source>Out of Memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each run takes %1 of the %2 samples (sampling ratio %3), too few for %4 latent variables: a run needs at least %5 samples. Raise the sampling ratio or lower the number of latent variables.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelParaFields</name>
    <message>
        <source>The stored value lies outside %1; it is kept until this field is changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectBaseDialog</name>
    <message>
        <source>Data Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependent Variable y Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Dependent Variable y First.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Selection results is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters Setting Success. Do You Want to Apply them for New Running Now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectBaseWidget</name>
    <message>
        <source>advanced options setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_CarsPLS</name>
    <message>
        <source>CARS(PLS) Method for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_FisherCoefficient</name>
    <message>
        <source>Fisher Ratio Method for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_MCUVE_OPLS</name>
    <message>
        <source>MC-UVE(O-PLS) Method for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_MCUVE_OPLSDA</name>
    <message>
        <source>MC-UVE(O-PLS-DA) Method for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_MCUVE_PCR</name>
    <message>
        <source>MC-UVE(PCR) Method for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_MCUVE_PLS</name>
    <message>
        <source>MC-UVE(PLS) for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_MCUVE_PLSDA</name>
    <message>
        <source>MC-UVE(PLS-DA) for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_MIA_SVC</name>
    <message>
        <source>MIA(SVC) Method for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_MIA_SVR</name>
    <message>
        <source>MIA (for SVR) for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_MWPLS</name>
    <message>
        <source>MWPLS Method for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_RandomFrogPLS</name>
    <message>
        <source>Random Frog(PLS) Method for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_RandomFrogPLSDA</name>
    <message>
        <source>Random Frog(PLS-DA) for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_SR_OPLS</name>
    <message>
        <source>SR(O-PLS) Method for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_SR_OPLSDA</name>
    <message>
        <source>SR(O-PLS-DA) for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_SR_PCR</name>
    <message>
        <source>SR(PCR) for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_SR_PLS</name>
    <message>
        <source>SR(PLS) for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_SR_PLSDA</name>
    <message>
        <source>SR(PLS-DA) for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_Splot_OPLS</name>
    <message>
        <source>S-plot(O-PLS) Method for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Included by Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded by Force</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_Splot_OPLSDA</name>
    <message>
        <source>S-plot(O-PLS-DA) for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Included by Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded by Force</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_StepMLR</name>
    <message>
        <source>Stepwise MLR Method for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_UVE_OPLS</name>
    <message>
        <source>UVE(O-PLS) Method for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_UVE_OPLSDA</name>
    <message>
        <source>UVE(O-PLS-DA) for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_UVE_PCR</name>
    <message>
        <source>UVE(PCR) for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_UVE_PLS</name>
    <message>
        <source>UVE(PLS) for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_UnweightedW</name>
    <message>
        <source>Unweighted Method for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_VIP_OPLS</name>
    <message>
        <source>VIP(O-PLS) Method for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_VIP_OPLSDA</name>
    <message>
        <source>VIP (O-PLS-DA) for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_VIP_PCR</name>
    <message>
        <source>VIP(PCR) for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_VIP_PLS</name>
    <message>
        <source>VIP(PLS) for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_VIP_PLSDA</name>
    <message>
        <source>VIP(PLS-DA) for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_WeightedW</name>
    <message>
        <source>Weighted Method for Variable Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectFrameCore</name>
    <message>
        <source>Number of LVs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of LVs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Standard Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interquartile Range(IQR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Included Variables by Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded Variables by Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters Setting and Running Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave-one-out(LOO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systematic Selection(Mode 112233)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systematic Selection(Mode 123123)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Samples in each Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples in 
 Current Segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples not Found 
 in any Segment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check the Sample Table for Cross-validation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Included by Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded by Force</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VarSelectParaWidget</name>
    <message>
        <source>Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Latent Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samplings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Sampling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVM Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kernel Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables per Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. 1,5,20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This method has no parameters to set.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XlsWorkbookReader</name>
    <message>
        <source>The workbook is damaged and cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel 97-2003 workbooks are read by %1, which is missing beside the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel 97-2003 workbooks are read by %1, which could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table is too large to be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Close the Current File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook could not be read in time: its reader stopped answering and was ended. The file may be damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook could not be read: its reader was killed before it had answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading of the workbook was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XlsxSheetGrid</name>
    <message>
        <source>The workbook cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table is too large to be imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZipPackage</name>
    <message>
        <source>not a zip archive (or it cannot be opened)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the part %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the directory entry of %1 is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the part %1 is too large (%2 bytes uncompressed, at most %3 accepted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the part %1 uses an unsupported compression method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the part %1 cannot be read (encrypted or damaged)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the part %1 is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the part %1 would inflate to %L2 bytes, more than %3 times the size of the file (at most %L4 bytes can be read)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>axisXPropertyWidget</name>
    <message>
        <source>Enable X-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font(X-axis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font(X-axis Title)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>axisXPropertyWidget_3D</name>
    <message>
        <source>X-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-axis Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font(X-axis)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>axisYPropertyWidget</name>
    <message>
        <source>Enable Y-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font(Y-axis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font(Y-axis Title)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>axisYPropertyWidget_3D</name>
    <message>
        <source>Y-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-axis Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font(Y-axis)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>axisZPropertyWidget_3D</name>
    <message>
        <source>Z-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-axis Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font(Z-axis)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>basicParaDlg</name>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Included Variables by Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded Variables by Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>batchDlg</name>
    <message>
        <source>Datasets and Batch Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependent Variable y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependent Variable y Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(The First y (y1) will be Applied for Variable Selection or OSC Pre-treatment etc., if Involved.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training Set Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation Set Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction Set Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Size not Matched!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Length of Row and Column must be both Larger than 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Length of Row and Column must be both Larger than 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Complete the Table for Cross-validation First.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Dependent Variable y First.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check Data Length of Dependent Variable y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Training Set cannot be Empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Size for Training and Validation not Matched!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Size for Training and Prediction not Matched!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Number of Samples should be Larger than the Number of Variables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation in Failure.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>classifiationValidationDlg</name>
    <message>
        <source>Validation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dataReport</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Transpose (to Table)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Item Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Item Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Items Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Header Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purpose for Data Processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Generation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables Added in the Report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plots Added in the Report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Generation in Progress, Please Wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Generation Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Generation Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outliers sample index: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outliers Detection Score Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Set sample index: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation Set sample index: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Division Score Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretreatment steps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable selection steps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected variable index: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No variables selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Scores plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Predicted vs. Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>database</name>
    <message>
        <source>DataBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to establish a database connection.
This example needs SQLite support. Please read the Qt SQL driver documentation for information how to build it.

Click Cancel to exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrumental Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experimental Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Basic Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records Deleted in Failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Opened in Failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Inserted in Failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Txt Files(*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>databaseLoadFromFile</name>
    <message>
        <source>Please Input the File Folder Path Directly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Chemical Coordinate Included and a Mathematical One Generated automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Coordinate Included and Input the Location Manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Chemical Coordinate Included and Experimental Conditions Input Manually to Produce it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Coordinate Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting of Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experimental Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrumental Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrumental Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrumental Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Data Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Value of Data X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Value of Data X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Value of Data y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Value of Data y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remark Mean Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore the Current File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Setting used to all Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to be previewed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no readable table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current File Opened in Failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check the number of the deleted rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check the number of the deleted cols.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataBase Opened in Failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal X-axis Found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Inserted in Failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading of %1 was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading of %1 was cancelled. Nothing was stored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>defaultParaDlg</name>
    <message>
        <source>Default Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Load from File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Parameters Included in this Method!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a File Fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Parameter File (*.ZKD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Opened in Failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Saved Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid File Format!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dialogfind</name>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>findAndReplaceTabDlg</name>
    <message>
        <source>Find what</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>freezeMatrixSubSetTableWidget</name>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip to Which Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip to Which Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip To Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip to Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy with Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gramsspc</name>
    <message>
        <source>No file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an SPC file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an SPC file (version byte %1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt SPC file (short header): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected SPC file type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt SPC file (equal first and last X): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt SPC file (no points): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt SPC file (subfiles reach past the end): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt SPC file (subfile header past the end): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt SPC file (subfile without points): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt SPC file (subfile past the end): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt SPC file in old format (short header): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt SPC file in old format (equal first and last X): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt SPC file in old format (point count): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt SPC file in old format (data past the end): %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>group_box</name>
    <message>
        <source>Data Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore Leading Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names in Leading Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Coordinate in a Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Coordinate Typed In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row of the Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Coordinate of the File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targeted Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Coordinate before Each Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip the Current File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to be previewed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file &apos;%1&apos; failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Input Targeted Parameters for Data Interpolation (including Starting and End Values of Chemical Coordinate, and Number of Data Point).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Setting Replaced by the Targeted Parameters for Data Interpolation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Length not Matched!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors Happen, Skip it to the Next File?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Length not Matched, Skip it to the Next File?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Coordinate of the Current File is Illegal. whether to Make the First Row as New Coordinate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Chemical Coordinate Included in the Current File, Skip it the Next One?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>inputYdlg</name>
    <message>
        <source>Append Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust the sample order and input Y values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size Sample Names doesn&apos;t match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size Sample Names is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every N samples are averaged:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCA model do not need Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLS2 model need two or more columns Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need one column Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only need one column Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Y value at cell(%1, %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification model need all Y is integer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>insertDataMatrixDlg</name>
    <message>
        <source>Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identical Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Value (0-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Value (Gaussian)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Numbers in Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Numbers in Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Type Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>loadDataFromASCIIDlg</name>
    <message>
        <source>Chemical Coordinate Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Data from ASCII File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Transpose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>loadDataFromBase2Tab</name>
    <message>
        <source>LoadDataFromBase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples for Processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-axis Generation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Mathmatical Coordinate automatically (without Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Chemical Coordinate from Raw Data (Included)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Chemical Coordinate Manually (according to Experimental Conditions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Coordinate Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Value of Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Value of Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Data Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Coordinate of Current File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targeted Parameters after Data Interpolation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore the Current File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Used to all Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors Happen, Please Check the Parameters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Records could not be Added to the Table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Chemical Coordinate in the Current File, whether to Skip it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Length of the Current Sample don&apos;t Match the Existing Samples in Basic Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors Happen, whether to Use the the First Row as Chemical Coordinate to Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Chemical Coordinate Found, whether to Use Information of the Current File automatically?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Coordinate Location is Illegal, whether to Ignore the Setting to Continue (without Chemical Coordinate)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors Happen, whether to Skip the Current File?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current Basic Table Isn&apos;t Contain X Axis! Do You Want To Skip The File ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>loadDataFromExcelDlg</name>
    <message>
        <source>Parameters Setting for Data Length Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Excel Data File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Sheet in Excel File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>loadDataFromExcelDlg2</name>
    <message>
        <source>Load Excel Data File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Ascii Data File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Sheet in Excel File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Row/Col</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Sample Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Variable Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Col</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the Separator at first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of rows to insert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of columns to insert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 is name row, can&apos;t be averaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 has been excluded, can&apos;t be averaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 is axis row, can&apos;t be averaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every N samples are averaged:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>loadDataFromMatlabDlg</name>
    <message>
        <source>Load Mat File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set the X variable first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The X variable readed is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Y variable readed is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The axis data readed is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of the Y variable is not the same as the number of samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of the axis is not the same as the number of X variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Var. Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load data failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read as a MATLAB file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no numeric matrix that can be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the variable %1 cannot be read as text: it is shown by its bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The variable %1 has %2 pages of %3 × %4 values: only the first page is read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>loadDataFromSpaDlg</name>
    <message>
        <source>Load SPA File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its axis and its values differ in length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its point count differs from the first file&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>loadDataFromSpcDlg</name>
    <message>
        <source>Load SPC File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check one file at least.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>loadDataFromTab</name>
    <message>
        <source>Table Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table with x-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Chemical Axis Included!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experimental Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrumental tCategory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrumental Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrumental Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min (x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max (x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min (y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max (y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Sample Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Sample Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataBase Opened in Failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Inserted in Failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Txt files (*.txt);; all Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>loadFileFromFoldDlg</name>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retain Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Chemical Coordinate Included and a Mathematical One Generated automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Coordinate Included and Input the Location Manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Chemical Coordinate Included and Experimental Conditions Input Manually to Produce it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable X and Dependent Variable y in Pair (Mode xyxyxy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore the Current File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Same Setting Applied to all Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Input the File Folder Path Directly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Names for Processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet Name of the Current Excel File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters Setting for Data Length Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical Coordinate Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current File Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported Data Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targeted Parameters for Data Interpolation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Value of Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Value of Chemical Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Data from File Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file &apos;%1&apos; failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Settings of the Chemical X-axis, Please Check!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Check and Re-set the Targeted Parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Parameters Found, and Targeted Parameters Applied to Re-set them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current File is Ignored for Processing because of No Matching of Data Size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Chemical Coordinate Included in the Current File, Skip it the Next One?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>values (%1 spectra of %2 points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading of %1 was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reading of %1 was cancelled. Nothing was added to the matrix.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modifyBatchNodeDlg</name>
    <message>
        <source>Modify Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added as a New Batch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pProcess</name>
    <message>
        <source>Create Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creat Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file (*.ZK.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Opened in Failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Saved Success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid File Format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Loaded Success.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plot3D</name>
    <message>
        <source>Selected Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>preDerivativeDiffPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derivative Order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>preDerivativeGapPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derivative Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nGap must be odd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>preNormalizePropertyDlg</name>
    <message>
        <source>Methods Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Normalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Normalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit Vector Normalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Normalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Normalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Normalization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>preSmoothingMedianFilterPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Window Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>preSmoothingPLSPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order Difference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>predictBaseDlg</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods Selection for Data Pre-processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Dependent Variable y Contained in the Current Dataset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (cannot be repeated on other samples)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data already record this method: it is not applied again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples hold just the variables this cut keeps: it is not made again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>preferenceSetting</name>
    <message>
        <source>Preference Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Valid after Restart.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Path to Open Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Path to Save Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel Computer Core Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Run faster if more core used in parallel computing, but more memory is required.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(More memory is required if the x-residual are calculated.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate X Residual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purpose of Data Processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrumental Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrumental Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrumental Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experimental Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Matching of the Two Passwords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Opened in Failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project file (*.ZK.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Saved Success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project File (*.ZK.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid File Format!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pretreatAlimentCOWPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Samples as Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Segament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Slack</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pretreatBaseLineRemoveAirPLSPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambdal Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEP Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DP Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of Iteration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pretreatCenterScalePropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Standard Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interquartile Range(IQR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pretreatDeTrendingPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polynomial Order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pretreatDerivativeSGPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polynomial Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derivative Order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pretreatInterpolatePropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Point</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pretreatMSCPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full MSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Amplification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pretreatNoisePropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Level (Signal %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pretreatOSCPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of LVs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependent Variable y Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wold S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pretreatQuantileNormPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pretreatReduceAveragePropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample/Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduction Factor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rangeFindDlg</name>
    <message>
        <source>Find what</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>regressionValidationDlg</name>
    <message>
        <source>Validation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reportFram</name>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pdf Files(*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model build results report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model validation report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New sample prediction results report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purpose for Data Processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>selectMatrixForLoadDataDlg</name>
    <message>
        <source>Create New Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods Selection for New Matrix to be Added to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Matrix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varSelect_CarsPLS_ParaDlg</name>
    <message>
        <source>Sampling Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rand Sampling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varSelect_CarsPLS_PropertyWidget</name>
    <message>
        <source>Rand Sampling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of Running Times</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varSelect_MIASVC_PropertyWidget</name>
    <message>
        <source>SVM Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kernel Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Number of Running Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Variables each Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin or ACC Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-SVC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu-SVC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial Basis Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigmoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACC Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varSelect_MIASVR_PropertyWidget</name>
    <message>
        <source>SVM Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kernel Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Number of Running Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Variables each Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin or RMSE Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Epsilon-SVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nu-SVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial Basis Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sigmoid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varSelect_MWPLS_PropertyWidget</name>
    <message>
        <source>Window Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varSelect_RandomFrogPLSDA_PropertyWidget</name>
    <message>
        <source>The Number of Running Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Initialized Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluation Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regression Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varSelect_RandomFrogPLS_PropertyWidget</name>
    <message>
        <source>The Number of Running Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Initialized Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluation Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regression Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SR Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varSelect_UVE_PropertyWidget</name>
    <message>
        <source>Number of Added Noise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
