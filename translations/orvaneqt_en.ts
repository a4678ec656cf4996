<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ButtonWithNotDisappearMenu</name>
    <message>
        <source>Dependent Variable y Selection</source>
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
    <name>MainWindowChild</name>
    <message>
        <source>Previous Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Step</source>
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
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Failed</source>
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
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project File (*.nzk)</source>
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
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open this project. Do you want to delete it</source>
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
        <source>Calculate failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Opened Success.</source>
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
</context>
<context>
    <name>MdiChild</name>
    <message>
        <source>Untitled</source>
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
    <name>SaveModelToFileDlg</name>
    <message>
        <source>Select Sub-node to be Saved</source>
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
</TS>
