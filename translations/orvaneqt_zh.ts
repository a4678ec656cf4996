<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Aliment_COWDialg</name>
    <message>
        <source>COW (Correlation Optimized Warping) Method for Alignment</source>
        <translation>COW（相关优化翘曲）对齐方法</translation>
    </message>
    <message>
        <source>COW with Manual Operation</source>
        <translation>手动操作的 COW</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>Aliment_Manual</name>
    <message>
        <source>Manual Operation for Alignment</source>
        <translation>手动对齐操作</translation>
    </message>
    <message>
        <source>Reference Sample Selection</source>
        <translation>参考样本选择</translation>
    </message>
    <message>
        <source>Sample Name</source>
        <translation>样本名称</translation>
    </message>
    <message>
        <source>COW with Manual Operation</source>
        <translation>手动操作的 COW</translation>
    </message>
</context>
<context>
    <name>Aliment_Manual_Plot</name>
    <message>
        <source>Sample Mean</source>
        <translation>样本均值</translation>
    </message>
</context>
<context>
    <name>AreaPropertyWidget</name>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Line Setting.</source>
        <translation>线条符号设置</translation>
    </message>
    <message>
        <source>Enable Line Symbol</source>
        <translation>显示线条符号</translation>
    </message>
    <message>
        <source>Color Synchronization</source>
        <translation>颜色同步</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>线条颜色</translation>
    </message>
    <message>
        <source>Filling Color</source>
        <translation>填充颜色</translation>
    </message>
</context>
<context>
    <name>AreaRootPropertyWidget</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Area Name</source>
        <translation>面积名称</translation>
    </message>
    <message>
        <source>Filling Transparency</source>
        <translation>填充透明度</translation>
    </message>
</context>
<context>
    <name>BarPropertyWidget</name>
    <message>
        <source>No Filling.</source>
        <translation>不填充</translation>
    </message>
    <message>
        <source>Filling.</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Point(Style 1)</source>
        <translation>点(样式1)</translation>
    </message>
    <message>
        <source>Point(Style 2)</source>
        <translation>点(样式2)</translation>
    </message>
    <message>
        <source>Point(Style 3)</source>
        <translation>点(样式3)</translation>
    </message>
    <message>
        <source>Point(Style 4)</source>
        <translation>点(样式4)</translation>
    </message>
    <message>
        <source>Point(Style 5)</source>
        <translation>点(样式5)</translation>
    </message>
    <message>
        <source>Point(Style 6)</source>
        <translation>点(样式6)</translation>
    </message>
    <message>
        <source>Point(Style 7)</source>
        <translation>点(样式7)</translation>
    </message>
    <message>
        <source>H-line</source>
        <translation>横线</translation>
    </message>
    <message>
        <source>V-line</source>
        <translation>竖线</translation>
    </message>
    <message>
        <source>Cross-line</source>
        <translation>十字线</translation>
    </message>
    <message>
        <source>B-diag-line</source>
        <translation>反斜线</translation>
    </message>
    <message>
        <source>F-diag-Line</source>
        <translation>正斜线</translation>
    </message>
    <message>
        <source>Diag-cross-Line</source>
        <translation>斜十字线</translation>
    </message>
    <message>
        <source>Bar Color</source>
        <translation>柱颜色</translation>
    </message>
    <message>
        <source>Filling Pattern</source>
        <translation>填充样式</translation>
    </message>
    <message>
        <source>Right Line Width</source>
        <translation>边线宽度</translation>
    </message>
</context>
<context>
    <name>BarRootPropertyWidget</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Group Distance</source>
        <translation>组间距</translation>
    </message>
    <message>
        <source>Legend Name</source>
        <translation>图例名称</translation>
    </message>
</context>
<context>
    <name>BaseLineRemove_Manual</name>
    <message>
        <source>Manual Operation for Baseline Correction</source>
        <translation>手动基线校正操作</translation>
    </message>
    <message>
        <source>Baseline Fitting Order and Applied Samples</source>
        <translation>基线拟合阶数与应用样本</translation>
    </message>
    <message>
        <source>Current Selected Samples(using Ctrl Key)</source>
        <translation>当前选中样本（使用 Ctrl 键）</translation>
    </message>
    <message>
        <source>Current Samples</source>
        <translation>当前样本</translation>
    </message>
    <message>
        <source>Displayed Lists Selection</source>
        <translation>显示内容选择</translation>
    </message>
    <message>
        <source>Original Data</source>
        <translation>原始数据</translation>
    </message>
    <message>
        <source>Selected Baseline</source>
        <translation>所选基线</translation>
    </message>
    <message>
        <source>Results after Processing.</source>
        <translation>处理后的结果。</translation>
    </message>
    <message>
        <source>airPLS with Manual Operation for Baseline Correction</source>
        <translation>手动操作的 airPLS 基线校正</translation>
    </message>
    <message>
        <source>Fitting Order</source>
        <translation>拟合阶数</translation>
    </message>
</context>
<context>
    <name>BaseLineRemove_Manual_Plot</name>
    <message>
        <source>More Data Points need to be Selected for Fitting to the Following Samples:</source>
        <translation>以下样本需要选择更多数据点才能拟合：</translation>
    </message>
</context>
<context>
    <name>BaseLineRemove_Offset</name>
    <message>
        <source>Linear Offset Method for Baseline Correction</source>
        <translation>线性偏移基线校正方法</translation>
    </message>
</context>
<context>
    <name>BaseLineRemove_airPLSDialog</name>
    <message>
        <source>airPLS Method for Baseline Correction</source>
        <translation>airPLS 基线校正方法</translation>
    </message>
    <message>
        <source>airPLS with Manual Operation for Baseline Correction</source>
        <translation>手动操作的 airPLS 基线校正</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>BatchMethodListDlg</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Running Information</source>
        <translation>运行信息</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Method List is Empty.</source>
        <translation>方法列表为空。</translation>
    </message>
    <message>
        <source>Sequence of the Added Methods were automatically Re-arranged according to the Logistic Running Order!</source>
        <translation>已按运行的逻辑顺序自动重排所添加方法的次序！</translation>
    </message>
</context>
<context>
    <name>BatchRunnerBase</name>
    <message>
        <source>Batch Running Information</source>
        <translation>批处理运行信息</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Canceling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>Data not Matched with the Model!</source>
        <translation>数据与模型不匹配！</translation>
    </message>
</context>
<context>
    <name>BatchTreatment4NewSampleDlg</name>
    <message>
        <source>New Samples Prediction</source>
        <translation>新样本预测</translation>
    </message>
</context>
<context>
    <name>BatchTreatmentDlg</name>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>The model was made, but a set handed with it could not be applied to it.</source>
        <translation>模型已建立，但随其提供的数据集无法应用于该模型。</translation>
    </message>
</context>
<context>
    <name>ButtonWithNotDisappearMenu</name>
    <message>
        <source>Dependent Variable y Selection</source>
        <translation>因变量 y 选择</translation>
    </message>
</context>
<context>
    <name>CVSegmentTable</name>
    <message>
        <source>Leave-one-out(LOO)</source>
        <translation>留一法(LOO)</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Systematic Selection(Mode 112233)</source>
        <translation>系统选择(模式 112233)</translation>
    </message>
    <message>
        <source>Systematic Selection(Mode 123123)</source>
        <translation>系统选择(模式 123123)</translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation>交叉验证方法</translation>
    </message>
    <message>
        <source>Starting Sample</source>
        <translation>起始样本</translation>
    </message>
    <message>
        <source>Number of Segment</source>
        <translation>分组编号</translation>
    </message>
    <message>
        <source>Number of Samples in each Segment</source>
        <translation>每组样本数</translation>
    </message>
    <message>
        <source>Number of Samples</source>
        <translation>样本数</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>样本</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Samples not Found 
in any Segment:</source>
        <translation>未在任何分段
中的样本：</translation>
    </message>
    <message>
        <source>Samples in 
Current Segment:</source>
        <translation>当前分段
中的样本：</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Number of Segment</source>
        <comment>segment count</comment>
        <translation>分组数</translation>
    </message>
</context>
<context>
    <name>CanvasPropertyWidget</name>
    <message>
        <source>Solid Line</source>
        <translation>实线</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>虚线</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>Dash Dot Line</source>
        <translation>点划线</translation>
    </message>
    <message>
        <source>Dash Dot Dot Line</source>
        <translation>双点划线</translation>
    </message>
    <message>
        <source>Custom Dash Line</source>
        <translation>自定义虚线</translation>
    </message>
    <message>
        <source>Enable Grid X</source>
        <translation>显示X网格</translation>
    </message>
    <message>
        <source>Enable Grid Y</source>
        <translation>显示Y网格</translation>
    </message>
    <message>
        <source>Antialiase</source>
        <translation>抗锯齿</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Grid(Grade 1)</source>
        <translation>网格(一级)</translation>
    </message>
    <message>
        <source>Grid(Grade 2)</source>
        <translation>网格(二级)</translation>
    </message>
</context>
<context>
    <name>CenterScaleDialog</name>
    <message>
        <source>Variable Scaling.</source>
        <translation>变量缩放。</translation>
    </message>
</context>
<context>
    <name>ColorBox</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>暗黄</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>海军蓝</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>酒红</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄榄绿</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>暗青</translation>
    </message>
    <message>
        <source>Royal</source>
        <translation>宝蓝</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫罗兰</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉红</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>浅灰</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>浅黄</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>浅青</translation>
    </message>
    <message>
        <source>Light Magenta</source>
        <translation>浅品红</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>深灰</translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>CommonOPAboutBatch</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>The Methods with Manual Operation cannot be Included in Batch Processing.</source>
        <translation>需手动操作的方法不能加入批处理。</translation>
    </message>
    <message>
        <source>This Method was Added already.</source>
        <translation>此方法已经添加。</translation>
    </message>
    <message>
        <source>This Node is not a Valid Method.</source>
        <translation>此节点不是有效的方法。</translation>
    </message>
    <message>
        <source>A Method included in the same Group was Added already.</source>
        <translation>同组的方法已经添加。</translation>
    </message>
    <message>
        <source>At Least one Method with Dependent Variable y were Added in the List.</source>
        <translation>列表中已添加至少一个含因变量 y 的方法。</translation>
    </message>
    <message>
        <source>Unknown Errors Happen.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Sequence of the Added Methods were automatically Re-arranged according to the Logistic Running Order!</source>
        <translation>已按运行的逻辑顺序自动重排所添加方法的次序！</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Methods for Interpolation is Empty, Please Re-input.</source>
        <translation>插值方法的标签名为空，请重新输入。</translation>
    </message>
    <message>
        <source>There are some number in forceInclude are larger than %1, do you want to delete them?</source>
        <translation>强制包含列表中有大于 %1 的编号，是否删除？</translation>
    </message>
    <message>
        <source>There are some number in forceExclude are larger than %1, do you want to delete them?</source>
        <translation>强制排除列表中有大于 %1 的编号，是否删除？</translation>
    </message>
    <message>
        <source>) has no valid value on these data: its Range( [%1  %2] ) is empty, the data are too small for it.</source>
        <translation>）在这些数据上没有有效值：其范围 [%1  %2] 为空，数据太小。</translation>
    </message>
    <message>
        <source>) is out of the Range( [%1  %2] ), Do You Want to Reset it to %3</source>
        <translation>）超出范围 [%1  %2]，是否重置为 %3</translation>
    </message>
    <message>
        <source>) is out of Range( [%1  %2] ), Do you Want to Re-set it to %3</source>
        <translation>）超出范围 [%1  %2]，是否重置为 %3</translation>
    </message>
    <message>
        <source>%1: the values accepted could not be written into the method: %2</source>
        <translation>%1：已接受的值无法写入该方法：%2</translation>
    </message>
    <message>
        <source>Pretreat(%1): the data have no X axis to interpolate from.</source>
        <translation>预处理（%1）：数据没有可用于插值的 X 轴。</translation>
    </message>
    <message>
        <source>Pretreat(%1): the data have no X axis &quot;%2&quot; to interpolate from.</source>
        <translation>预处理（%1）：数据没有可用于插值的 X 轴“%2”。</translation>
    </message>
    <message>
        <source>Parameter(x New Start) (</source>
        <translation>参数（新 x 起点）（</translation>
    </message>
    <message>
        <source>Parameter(x New End) (</source>
        <translation>参数（新 x 终点）（</translation>
    </message>
    <message>
        <source>) is out of the Range( [%1  %2) ), Do you Want to Reset it to %3</source>
        <translation>）超出范围 [%1  %2)，是否重置为 %3</translation>
    </message>
    <message>
        <source>) is out of Range( (%1  %2] ), Do you Want to Reset it to %3</source>
        <translation>）超出范围 (%1  %2]，是否重置为 %3</translation>
    </message>
    <message>
        <source>Pretreat(%1): Parameter xNewEnd is Less than (or Equal to) xNewStart, Please Re-set it.</source>
        <translation>预处理（%1）：参数新 x 终点小于（或等于）新 x 起点，请重新设置。</translation>
    </message>
    <message>
        <source>Parameter Maximum Number of Variable(</source>
        <translation>参数 最大变量数（</translation>
    </message>
    <message>
        <source>the number of variables is too large</source>
        <translation>变量数过大</translation>
    </message>
    <message>
        <source>Parameter Maximum Number of PCs(</source>
        <translation>参数 最大主成分数（</translation>
    </message>
    <message>
        <source>Parameter Window Size(</source>
        <translation>参数 窗口宽度（</translation>
    </message>
    <message>
        <source>Parameter Window Size of Variable Selection should be Odd, Do you Want to Re-set it to %1</source>
        <translation>波段选择的窗口宽度应为奇数，是否重置为 %1</translation>
    </message>
    <message>
        <source>Parameter Reduce Factor (</source>
        <translation>参数 缩减因子（</translation>
    </message>
    <message>
        <source>Parameter PeakIndex (</source>
        <translation>参数 峰位置（</translation>
    </message>
    <message>
        <source>Parameter Left Window Size(</source>
        <translation>参数 左窗口宽度（</translation>
    </message>
    <message>
        <source>Parameter Right Window Size(</source>
        <translation>参数 右窗口宽度（</translation>
    </message>
    <message>
        <source>Parameter Left Window Size (</source>
        <translation>参数 左窗口宽度（</translation>
    </message>
    <message>
        <source>Parameter Degree(</source>
        <translation>参数 多项式阶数（</translation>
    </message>
    <message>
        <source>Parameter DiffOrder(</source>
        <translation>参数 差分阶数（</translation>
    </message>
    <message>
        <source>Parameter Gap(</source>
        <translation>参数 间隔（</translation>
    </message>
    <message>
        <source>Parameter Segment(</source>
        <translation>参数 分段（</translation>
    </message>
    <message>
        <source>Parameter Derivative(</source>
        <translation>参数 导数阶数（</translation>
    </message>
    <message>
        <source>Parameter Order(</source>
        <translation>参数 阶数（</translation>
    </message>
    <message>
        <source>Parameter StandardIndex(</source>
        <translation>参数 参考样本（</translation>
    </message>
    <message>
        <source>Parameter K-class of Model(</source>
        <translation>参数 模型类别数 K（</translation>
    </message>
    <message>
        <source>Parameter Maximum Number K-class(</source>
        <translation>参数 最大近邻数 K（</translation>
    </message>
</context>
<context>
    <name>CreateRangeWidget</name>
    <message>
        <source>Create New Subsets using Marked Samples</source>
        <translation>用标记的样本创建新子集</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Applied Data Selection</source>
        <translation>应用的数据选择</translation>
    </message>
    <message>
        <source>using Marked Samples</source>
        <translation>使用标记的样本</translation>
    </message>
    <message>
        <source>using Unmarked Samples</source>
        <translation>使用未标记的样本</translation>
    </message>
    <message>
        <source>Outliers</source>
        <translation>异常样本</translation>
    </message>
    <message>
        <source>Training.</source>
        <translation>训练集</translation>
    </message>
    <message>
        <source>Methods to Create New Subsets</source>
        <translation>创建新子集的方法</translation>
    </message>
</context>
<context>
    <name>CurveStylePanel</name>
    <message>
        <source>Color Synchronization</source>
        <translation>颜色同步</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Filling Color</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>CustomerPlotWidget</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Internal Plot</source>
        <translation>内部绘图</translation>
    </message>
    <message>
        <source>External Plot</source>
        <translation>外部绘图</translation>
    </message>
    <message>
        <source>Internal/External Plot Selection</source>
        <translation>内部/外部绘图选择</translation>
    </message>
    <message>
        <source>Custom Plot</source>
        <translation>自定义绘图</translation>
    </message>
</context>
<context>
    <name>DeTrendingDialog</name>
    <message>
        <source>De-trending.</source>
        <translation>去趋势。</translation>
    </message>
</context>
<context>
    <name>DefineExpression</name>
    <message>
        <source>Define Expression</source>
        <translation>定义表达式</translation>
    </message>
    <message>
        <source>Variable/Sample</source>
        <translation>变量/样本</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>运算符</translation>
    </message>
    <message>
        <source>Exponential and Rounding</source>
        <translation>指数与取整</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>三角函数</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DefineLineRangeDlg</name>
    <message>
        <source>Row Range</source>
        <translation>行范围</translation>
    </message>
    <message>
        <source>Column Range</source>
        <translation>列范围</translation>
    </message>
    <message>
        <source>Row Range Definition</source>
        <translation>行范围定义</translation>
    </message>
    <message>
        <source>Column Range Definition</source>
        <translation>列范围定义</translation>
    </message>
</context>
<context>
    <name>DefineRowColRangeDlg</name>
    <message>
        <source>New Matrix</source>
        <translation>新矩阵</translation>
    </message>
    <message>
        <source>Row Every:</source>
        <translation>行间隔：</translation>
    </message>
    <message>
        <source>Col Every:</source>
        <translation>列间隔：</translation>
    </message>
    <message>
        <source>Row Range</source>
        <translation>行范围</translation>
    </message>
    <message>
        <source>Col Range</source>
        <translation>列范围</translation>
    </message>
    <message>
        <source>New Matrix Name</source>
        <translation>新矩阵名称</translation>
    </message>
    <message>
        <source>Sub Matrix Type</source>
        <translation>子矩阵类型</translation>
    </message>
    <message>
        <source>RowSet</source>
        <translation>行集</translation>
    </message>
    <message>
        <source>ColSet</source>
        <translation>列集</translation>
    </message>
    <message>
        <source>SubSet</source>
        <translation>子集</translation>
    </message>
    <message>
        <source>Row Col Range Definition</source>
        <translation>行列范围定义</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
</context>
<context>
    <name>DeriDiffDlg</name>
    <message>
        <source>Direct Difference Method for Derivative</source>
        <translation>直接差分求导方法</translation>
    </message>
</context>
<context>
    <name>DeriSGDlg</name>
    <message>
        <source>Savitzky-Golay Method for Derivative</source>
        <translation>Savitzky-Golay 求导方法</translation>
    </message>
</context>
<context>
    <name>DeveloperTestWindow</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation>计算失败</translation>
    </message>
    <message>
        <source>Not yet Implemented.</source>
        <translation>尚未实现。</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>Calculate failed!</source>
        <translation>计算失败！</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
</context>
<context>
    <name>DistanceMeasureCombo</name>
    <message>
        <source>Euclidean</source>
        <translation>欧氏距离</translation>
    </message>
    <message>
        <source>Squared Euclidean</source>
        <translation>欧氏距离平方</translation>
    </message>
    <message>
        <source>Standardized Euclidean</source>
        <translation>标准化欧氏距离</translation>
    </message>
    <message>
        <source>Mahalanobis</source>
        <translation>马氏距离</translation>
    </message>
    <message>
        <source>City Block</source>
        <translation>城市街区距离</translation>
    </message>
    <message>
        <source>Kowalski</source>
        <translation>Kowalski 距离</translation>
    </message>
    <message>
        <source>Chebychev</source>
        <translation>切比雪夫距离</translation>
    </message>
    <message>
        <source>Cosine(c)</source>
        <translation>余弦(c)</translation>
    </message>
    <message>
        <source>Absolute Cosine(1-|c|)</source>
        <translation>绝对余弦(1-|c|)</translation>
    </message>
    <message>
        <source>Correlation Coefficient(r)</source>
        <translation>相关系数(r)</translation>
    </message>
    <message>
        <source>Absolute Correlation Coefficient(1-|r|)</source>
        <translation>绝对相关系数(1-|r|)</translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation>汉明距离</translation>
    </message>
    <message>
        <source>Jaccard</source>
        <translation>Jaccard 距离</translation>
    </message>
    <message>
        <source>Spearman Rank Correlation</source>
        <translation>Spearman 秩相关</translation>
    </message>
    <message>
        <source>Kendall&apos;s tau Correlation</source>
        <translation>Kendall tau 相关</translation>
    </message>
    <message>
        <source>Bray Curtis</source>
        <translation>Bray-Curtis 距离</translation>
    </message>
</context>
<context>
    <name>DotRootPropertyPredictionWidget</name>
    <message>
        <source>Label Visible</source>
        <translation>显示标签</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
</context>
<context>
    <name>DotRootPropertyWidget</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Label Visible</source>
        <translation>显示标签</translation>
    </message>
    <message>
        <source>Selected Label</source>
        <translation>选择标签</translation>
    </message>
    <message>
        <source>Scatter Name</source>
        <translation>散点名称</translation>
    </message>
</context>
<context>
    <name>DotRootPropertyWidget2</name>
    <message>
        <source>Label Visible</source>
        <translation>显示标签</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Scores Label</source>
        <translation>得分标签</translation>
    </message>
    <message>
        <source>Loadings Label</source>
        <translation>载荷标签</translation>
    </message>
</context>
<context>
    <name>ExternalItemWidget</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Plot each Row</source>
        <translation>每行绘图</translation>
    </message>
    <message>
        <source>Plot each Column</source>
        <translation>每列绘图</translation>
    </message>
    <message>
        <source>Plot Name</source>
        <translation>绘图名称</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Data Selection and Plot Setting.</source>
        <translation>数据选择与绘图设置。</translation>
    </message>
    <message>
        <source>Plot Name:</source>
        <translation>绘图名称：</translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation>数据来源：</translation>
    </message>
    <message>
        <source>Plot each Row/Column:</source>
        <translation>按行/列绘图：</translation>
    </message>
</context>
<context>
    <name>FolderSpectrumImportDlg</name>
    <message>
        <source>Enter File Folder Directory</source>
        <translation>输入文件夹路径</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>to Select a File Folder.</source>
        <translation>选择文件夹。</translation>
    </message>
    <message>
        <source>De-select all</source>
        <translation>全部取消选择</translation>
    </message>
    <message>
        <source>Select Size-Matched Data automatically.</source>
        <translation>自动选择长度匹配的数据。</translation>
    </message>
    <message>
        <source>Data Preview</source>
        <translation>数据预览</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>查找文件</translation>
    </message>
    <message>
        <source>Invalid Directory!</source>
        <translation>无效的目录！</translation>
    </message>
    <message>
        <source>Data Length not Matched with the Selected Samples!</source>
        <translation>数据长度与已选样本不匹配！</translation>
    </message>
    <message>
        <source>Please Select Data First!</source>
        <translation>请先选择数据！</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>These files could not be read and were left out of the import:
%1</source>
        <translation>以下文件无法读取，未予导入：
%1</translation>
    </message>
    <message>
        <source>No spectrum could be read; nothing was imported.</source>
        <translation>未能读取任何光谱，未导入任何数据。</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Sample Number</source>
        <translation>样本数</translation>
    </message>
    <message>
        <source>Dataset X Number</source>
        <translation>X 数据点数</translation>
    </message>
    <message>
        <source>Dataset Y Number</source>
        <translation>Y 值个数</translation>
    </message>
    <message>
        <source>Starting Point of Chemical Coordinate</source>
        <translation>化学坐标起点</translation>
    </message>
    <message>
        <source>End Point of Chemical Coordinate</source>
        <translation>化学坐标终点</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>及另外 %1 个</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>Left out of the list:</source>
        <translation>未列入列表的文件：</translation>
    </message>
    <message>
        <source>Read with remarks:</source>
        <translation>读取时有提示的文件：</translation>
    </message>
    <message>
        <source>Cannot read:</source>
        <translation>无法读取：</translation>
    </message>
    <message>
        <source>Not shown:</source>
        <translation>未显示：</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
</context>
<context>
    <name>FossReader</name>
    <message>
        <source>Line %1: NX_VARIABLES or NY_VARIABLES changes between samples.</source>
        <translation>第 %1 行：NX_VARIABLES 或 NY_VARIABLES 在样本之间发生变化。</translation>
    </message>
    <message>
        <source>Line %1: data before a complete header (NX_VARIABLES, FIRST_WAVELENGTH, LAST_WAVELENGTH, WAVELENGTH_INCREMENT).</source>
        <translation>第 %1 行：文件头（NX_VARIABLES、FIRST_WAVELENGTH、LAST_WAVELENGTH、WAVELENGTH_INCREMENT）尚不完整就出现了数据。</translation>
    </message>
    <message>
        <source>NY_VARIABLES is negative.</source>
        <translation>NY_VARIABLES 为负数。</translation>
    </message>
    <message>
        <source>The header announces more values than the file holds.</source>
        <translation>文件头声明的数值个数多于文件实际包含的数值。</translation>
    </message>
    <message>
        <source>Line %1: the sample has more than %2 spectral values.</source>
        <translation>第 %1 行：该样本的光谱值超过 %2 个。</translation>
    </message>
    <message>
        <source>Line %1: the sample has more than %2 Y values.</source>
        <translation>第 %1 行：该样本的 Y 值超过 %2 个。</translation>
    </message>
    <message>
        <source>The last sample is incomplete.</source>
        <translation>最后一个样本不完整。</translation>
    </message>
</context>
<context>
    <name>FreezeSubTabeView</name>
    <message>
        <source>Switch to Graphical</source>
        <translation>切换到图形</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Skip to a Row</source>
        <translation>跳转到行</translation>
    </message>
    <message>
        <source>Skip to a Column</source>
        <translation>跳转到列</translation>
    </message>
    <message>
        <source>Create Subset</source>
        <translation>创建子集</translation>
    </message>
    <message>
        <source>Find what</source>
        <translation>查找内容</translation>
    </message>
    <message>
        <source>Please Input Text to be Found!</source>
        <translation>请输入要查找的文本！</translation>
    </message>
    <message>
        <source>Please Input the Row No. to Skip to(1-%1)</source>
        <translation>请输入要跳转到的行号(1-%1)</translation>
    </message>
    <message>
        <source>Please Input the Column No. to Skip to(1-%1)</source>
        <translation>请输入要跳转到的列号(1-%1)</translation>
    </message>
    <message>
        <source>Row No.</source>
        <translation>行号</translation>
    </message>
    <message>
        <source>Skip to which Row</source>
        <translation>跳转到哪一行</translation>
    </message>
    <message>
        <source>Add to Database</source>
        <translation>添加到数据库</translation>
    </message>
</context>
<context>
    <name>FreezeTabeView</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy with Header</source>
        <translation>连同表头复制</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Skip to a Row</source>
        <translation>跳转到行</translation>
    </message>
    <message>
        <source>Skip to a Column</source>
        <translation>跳转到列</translation>
    </message>
    <message>
        <source>Range Find</source>
        <translation>范围查找</translation>
    </message>
    <message>
        <source>Check Data Invalidity</source>
        <translation>检查数据有效性</translation>
    </message>
    <message>
        <source>Add Rows</source>
        <translation>添加行</translation>
    </message>
    <message>
        <source>Add Columns</source>
        <translation>添加列</translation>
    </message>
    <message>
        <source>Input Row Number to be Added.</source>
        <translation>输入要添加的行数。</translation>
    </message>
    <message>
        <source>Input Column Number to be Added.</source>
        <translation>输入要添加的列数。</translation>
    </message>
    <message>
        <source>Row No.</source>
        <translation>行号</translation>
    </message>
    <message>
        <source>Please Input the Row No. to Skip to(1-%1)</source>
        <translation>请输入要跳转到的行号(1-%1)</translation>
    </message>
    <message>
        <source>Column No.</source>
        <translation>列号</translation>
    </message>
    <message>
        <source>Please Input the Column No. to Skip to(1-%1)</source>
        <translation>请输入要跳转到的列号(1-%1)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>No Illegal Data Exist.</source>
        <translation>不存在非法数据。</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Illegal Data Found, and Replace them Now?</source>
        <translation>发现非法数据，是否立即替换？</translation>
    </message>
    <message>
        <source>Replaced Value</source>
        <translation>替换值</translation>
    </message>
    <message>
        <source>Replace Illegal Characters Success!</source>
        <translation>非法字符替换成功！</translation>
    </message>
    <message>
        <source>Replace Illegal Characters in Failure!</source>
        <translation>非法字符替换失败！</translation>
    </message>
    <message>
        <source>Skip to which Row</source>
        <translation>跳转到哪一行</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Please Input the Text to be Replaced.</source>
        <translation>请输入要替换的文本。</translation>
    </message>
    <message>
        <source>The Replaced Content is Illegal.</source>
        <translation>替换内容非法。</translation>
    </message>
    <message>
        <source>Please Input the Content to be Found!</source>
        <translation>请输入要查找的内容！</translation>
    </message>
    <message>
        <source>Please Input the Text to be Found.</source>
        <translation>请输入要查找的文本。</translation>
    </message>
    <message>
        <source>No Found!</source>
        <translation>未找到！</translation>
    </message>
    <message>
        <source>Replace Success.</source>
        <translation>替换成功。</translation>
    </message>
    <message>
        <source>The Latter Value must be Larger than the Former One for Range Search.</source>
        <translation>范围查找时后一个值必须大于前一个值。</translation>
    </message>
    <message>
        <source>Please Input the Text to be Found!</source>
        <translation>请输入要查找的文本！</translation>
    </message>
    <message>
        <source>Name cannot be Null!</source>
        <translation>名称不能为空！</translation>
    </message>
    <message>
        <source>This Name Exists and Please Use another One.</source>
        <translation>该名称已存在，请使用其他名称。</translation>
    </message>
    <message>
        <source>Please Use another Name.</source>
        <translation>请使用其他名称。</translation>
    </message>
    <message>
        <source>Add to Database</source>
        <translation>添加到数据库</translation>
    </message>
</context>
<context>
    <name>FrozenTableWidget</name>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>No Found!</source>
        <translation>未找到！</translation>
    </message>
</context>
<context>
    <name>GapDlg</name>
    <message>
        <source>Gap Method for Derivative</source>
        <translation>Gap 求导方法</translation>
    </message>
</context>
<context>
    <name>GapSegDlg</name>
    <message>
        <source>Gap-Seg Method for Derivative</source>
        <translation>Gap-Seg 求导方法</translation>
    </message>
</context>
<context>
    <name>GaussiaFilterDlg</name>
    <message>
        <source>Gaussian Filter for Smoothing.</source>
        <translation>高斯滤波平滑。</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Unknown or unrecognised JCAMP-DX format</source>
        <translation>未知或无法识别的 JCAMP-DX 格式</translation>
    </message>
</context>
<context>
    <name>GridSearchBaseDialog</name>
    <message>
        <source>Grid Search</source>
        <translation>网格搜索</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Find Best</source>
        <translation>查找最优</translation>
    </message>
    <message>
        <source>Use Setting</source>
        <translation>使用此设置</translation>
    </message>
    <message>
        <source>End</source>
        <translation>终点</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>层数</translation>
    </message>
    <message>
        <source>Log10(Gamma)</source>
        <translation>Log10(Gamma)</translation>
    </message>
    <message>
        <source>Log10(C)</source>
        <translation>Log10(C)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>The start and end of both axes must be numbers.</source>
        <translation>两个坐标轴的起点和终点都必须是数字。</translation>
    </message>
    <message>
        <source>The search did not finish.</source>
        <translation>搜索未完成。</translation>
    </message>
    <message>
        <source>The grid search failed: %1</source>
        <translation>网格搜索失败：%1</translation>
    </message>
    <message>
        <source>RMSE(Val)</source>
        <translation>RMSE(验证)</translation>
    </message>
    <message>
        <source>Accuracy %</source>
        <translation>准确率 %</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>libsvm stopped at its iteration limit in %1 of the cross-validation trainings of this grid point: its score is that of models where the solver stopped, not of its optimum.</source>
        <translation>在此网格点的交叉验证训练中，libsvm 有 %1 次达到迭代上限而停止：其得分来自求解器停下时的模型，而非其最优解。</translation>
    </message>
</context>
<context>
    <name>GridSearchDialog_SVC</name>
    <message>
        <source>Log10(C)/Nu</source>
        <translation>Log10(C)/Nu</translation>
    </message>
</context>
<context>
    <name>GridSearchRunner</name>
    <message>
        <source>Grid Search Running</source>
        <translation>网格搜索运行中</translation>
    </message>
</context>
<context>
    <name>HCAClassifyDlg</name>
    <message>
        <source>Classify Number</source>
        <translation>分类数</translation>
    </message>
    <message>
        <source>Classify</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>HCAClassifyModel</name>
    <message>
        <source>Class No.</source>
        <translation>类别号</translation>
    </message>
    <message>
        <source>Sample Size</source>
        <translation>样本数</translation>
    </message>
    <message>
        <source>Samples Index</source>
        <translation>样本序号</translation>
    </message>
</context>
<context>
    <name>ImportFormatRegistry</name>
    <message>
        <source>Open Excel File</source>
        <translation>打开 Excel 文件</translation>
    </message>
    <message>
        <source>Excel File(*.xls *.xlsx)</source>
        <translation>Excel 文件(*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>Open ASCII File</source>
        <translation>打开文本文件</translation>
    </message>
    <message>
        <source>ASCII File(*.txt *.csv *.tsv *.dat)</source>
        <translation>文本文件(*.txt *.csv *.tsv *.dat)</translation>
    </message>
    <message>
        <source>Open Matlab File</source>
        <translation>打开 MATLAB 文件</translation>
    </message>
    <message>
        <source>Matlab File(*.mat)</source>
        <translation>MATLAB 文件(*.mat)</translation>
    </message>
</context>
<context>
    <name>ImportLanding</name>
    <message>
        <source>Nothing could be imported.</source>
        <translation>没有可以导入的内容。</translation>
    </message>
    <message>
        <source>The data matrix could not be built.</source>
        <translation>无法构建数据矩阵。</translation>
    </message>
    <message>
        <source>The data matrix could not be added to the project.</source>
        <translation>无法将数据矩阵添加到项目中。</translation>
    </message>
</context>
<context>
    <name>ImportLauncher</name>
    <message>
        <source>Open ASCII File</source>
        <translation>打开文本文件</translation>
    </message>
    <message>
        <source>ASCII File(*.txt *.csv);;All file(*)</source>
        <translation>文本文件(*.txt *.csv);;所有文件(*)</translation>
    </message>
    <message>
        <source>Open Excel File</source>
        <translation>打开 Excel 文件</translation>
    </message>
    <message>
        <source>Excel File(*.xls *.xlsx)</source>
        <translation>Excel 文件(*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>Open JCAMP-DX File</source>
        <translation>打开 JCAMP-DX 文件</translation>
    </message>
    <message>
        <source>JCAMP-DX File(*.JCM *.DX)</source>
        <translation>JCAMP-DX 文件(*.JCM *.DX)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Data Loaded in Failure.</source>
        <translation>数据导入失败。</translation>
    </message>
</context>
<context>
    <name>ImportNodeDlg</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Import Node</source>
        <translation>导入节点</translation>
    </message>
    <message>
        <source>information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>This Node [  </source>
        <translation>此节点 [  </translation>
    </message>
    <message>
        <source>  ] Exists already!</source>
        <translation>  ] 已存在！</translation>
    </message>
    <message>
        <source>Ignored to Import the Node since it Exists in the Navigation List.</source>
        <translation>该节点已存在于导航列表中，未导入。</translation>
    </message>
    <message>
        <source> Same with</source>
        <translation> 相同于</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>InitAppDlg</name>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
</context>
<context>
    <name>InternalItemWidget</name>
    <message>
        <source>Add X</source>
        <translation>添加 X</translation>
    </message>
    <message>
        <source>Remove X</source>
        <translation>移除 X</translation>
    </message>
    <message>
        <source>Add Y</source>
        <translation>添加 Y</translation>
    </message>
    <message>
        <source>Remove Y</source>
        <translation>移除 Y</translation>
    </message>
    <message>
        <source>Plot each Row</source>
        <translation>每行绘图</translation>
    </message>
    <message>
        <source>Plot each Column</source>
        <translation>每列绘图</translation>
    </message>
    <message>
        <source>Plot Name</source>
        <translation>绘图名称</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Data Selection and Plot Setting.</source>
        <translation>数据选择与绘图设置。</translation>
    </message>
    <message>
        <source>Plot Name:</source>
        <translation>绘图名称：</translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation>数据来源：</translation>
    </message>
    <message>
        <source>Plot each Row/Column:</source>
        <translation>按行/列绘图：</translation>
    </message>
</context>
<context>
    <name>InternalScatterColPropertyWidget</name>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>菱形</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>DTriangle</source>
        <translation>下三角形</translation>
    </message>
    <message>
        <source>UTriangle</source>
        <translation>上三角形</translation>
    </message>
    <message>
        <source>LTriangle</source>
        <translation>左三角形</translation>
    </message>
    <message>
        <source>RTriangle</source>
        <translation>右三角形</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字</translation>
    </message>
    <message>
        <source>XCross</source>
        <translation>叉形</translation>
    </message>
    <message>
        <source>HLine</source>
        <translation>横线</translation>
    </message>
    <message>
        <source>VLine</source>
        <translation>竖线</translation>
    </message>
    <message>
        <source>Star1</source>
        <translation>星形1</translation>
    </message>
    <message>
        <source>Star2</source>
        <translation>星形2</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>六边形</translation>
    </message>
    <message>
        <source>Color Synchronization</source>
        <translation>颜色同步</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Filling Color</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>Different Symbol to each Sample</source>
        <translation>每个样本使用不同符号</translation>
    </message>
    <message>
        <source>Dependent Variable y</source>
        <translation>因变量 y</translation>
    </message>
</context>
<context>
    <name>InterpolateDialog</name>
    <message>
        <source>Interpolation</source>
        <translation>插值</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>No X-axis is Included in the Selected Data and cannot be Processed.</source>
        <translation>所选数据不含 X 轴，无法处理。</translation>
    </message>
</context>
<context>
    <name>JcampDataDecoder</name>
    <message>
        <source>line %1 of the data table begins at X = %2, but its first value lies at X = %3</source>
        <translation>数据表第 %1 行起始于 X = %2，但其第一个值位于 X = %3</translation>
    </message>
</context>
<context>
    <name>JcampReader</name>
    <message>
        <source>values (%1 spectra of %2 points)</source>
        <translation>数值（%1 条光谱，每条 %2 个点）</translation>
    </message>
</context>
<context>
    <name>JcampTableState</name>
    <message>
        <source>the data table holds %1 points, but %2 declares %3</source>
        <translation>数据表含 %1 个点，但 %2 声明为 %3</translation>
    </message>
    <message>
        <source>points</source>
        <translation>数据点</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelCarsPLS</name>
    <message>
        <source>CARS-PLS</source>
        <translation>CARS-PLS</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelFisherCoeff</name>
    <message>
        <source>Fisher Ratio</source>
        <translation>Fisher 比</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelMIA4SVC</name>
    <message>
        <source>MIA-SVC</source>
        <translation>MIA-SVC</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelMIA4SVR</name>
    <message>
        <source>MIA-SVR</source>
        <translation>MIA-SVR</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelMWPLS</name>
    <message>
        <source>Moving Window PLS</source>
        <translation>移动窗口 PLS</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelOPLSDAMCUVE</name>
    <message>
        <source>MC-UVE-OPLS-DA</source>
        <translation>MC-UVE-OPLS-DA</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelOPLSMCUVE</name>
    <message>
        <source>MC-UVE-OPLS</source>
        <translation>MC-UVE-OPLS</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelOplsDASPlot</name>
    <message>
        <source>S-Plot OPLS-DA</source>
        <translation>S-Plot OPLS-DA</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelOplsSPlot</name>
    <message>
        <source>S-Plot OPLS</source>
        <translation>S-Plot OPLS</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelPCRMCUVE</name>
    <message>
        <source>MC-UVE-PCR</source>
        <translation>MC-UVE-PCR</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelPLSDAMCUVE</name>
    <message>
        <source>MC-UVE-PLS-DA</source>
        <translation>MC-UVE-PLS-DA</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelPLSMCUVE</name>
    <message>
        <source>MC-UVE-PLS</source>
        <translation>MC-UVE-PLS</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelRandomfrogPLS</name>
    <message>
        <source>Random Frog PLS</source>
        <translation>随机蛙跳 PLS</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelRandomfrogPLSDA</name>
    <message>
        <source>Random Frog PLS-DA</source>
        <translation>随机蛙跳 PLS-DA</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelSROPLS</name>
    <message>
        <source>SR-OPLS</source>
        <translation>SR-OPLS</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelSROPLSDA</name>
    <message>
        <source>SR-OPLS-DA</source>
        <translation>SR-OPLS-DA</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelSRPCR</name>
    <message>
        <source>SR-PCR</source>
        <translation>SR-PCR</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelSRPLS</name>
    <message>
        <source>SR-PLS</source>
        <translation>SR-PLS</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelSRPLSDA</name>
    <message>
        <source>SR-PLS-DA</source>
        <translation>SR-PLS-DA</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelStepMLR</name>
    <message>
        <source>Stepwise MLR</source>
        <translation>逐步 MLR</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelUnweightedW</name>
    <message>
        <source>Unweighted Loadings</source>
        <translation>非加权载荷</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelVIPOPLS</name>
    <message>
        <source>VIP-OPLS</source>
        <translation>VIP-OPLS</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelVIPOPLSDA</name>
    <message>
        <source>VIP-OPLS-DA</source>
        <translation>VIP-OPLS-DA</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelVIPPCR</name>
    <message>
        <source>VIP-PCR</source>
        <translation>VIP-PCR</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelVIPPLS</name>
    <message>
        <source>VIP-PLS</source>
        <translation>VIP-PLS</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelVIPPLSDA</name>
    <message>
        <source>VIP-PLS-DA</source>
        <translation>VIP-PLS-DA</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelWeightedW</name>
    <message>
        <source>Weighted Loadings</source>
        <translation>加权载荷</translation>
    </message>
</context>
<context>
    <name>LegendPropertyWidget</name>
    <message>
        <source>Move Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Move Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Move Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Move Out</source>
        <translation>图外</translation>
    </message>
    <message>
        <source>Move In</source>
        <translation>图内</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
</context>
<context>
    <name>LineObjectPropertyWidget</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
</context>
<context>
    <name>LinePropertyWidget</name>
    <message>
        <source>Line</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Enable Symbol</source>
        <translation>显示符号</translation>
    </message>
</context>
<context>
    <name>LineRootPropertyWidget</name>
    <message>
        <source>Opposite Plot (Two Lines only)</source>
        <translation>反向绘制（仅限两条曲线）</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>x-axis</source>
        <translation>x 轴</translation>
    </message>
    <message>
        <source>y-axis</source>
        <translation>y 轴</translation>
    </message>
    <message>
        <source>Line Name</source>
        <translation>曲线名称</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>线宽</translation>
    </message>
</context>
<context>
    <name>LoadDataFromFossDlg</name>
    <message>
        <source>Load Foss File</source>
        <translation>导入 FOSS 文件</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Dataset X Number</source>
        <translation>X 数据点数</translation>
    </message>
    <message>
        <source>Dataset Y Number</source>
        <translation>Y 值个数</translation>
    </message>
    <message>
        <source>Starting Point of Chemical Coordinate</source>
        <translation>化学坐标起点</translation>
    </message>
    <message>
        <source>End Point of Chemical Coordinate</source>
        <translation>化学坐标终点</translation>
    </message>
    <message>
        <source>no samples</source>
        <translation>没有样本</translation>
    </message>
    <message>
        <source>its size differs from the first file&apos;s</source>
        <translation>其大小与第一个文件不同</translation>
    </message>
    <message>
        <source>its values do not add up to its samples</source>
        <translation>其数值个数与样本数不符</translation>
    </message>
    <message>
        <source>too many values to import</source>
        <translation>要导入的数值过多</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
</context>
<context>
    <name>LoadDataFromJcampDlg</name>
    <message>
        <source>Load JCAMP-DX Files</source>
        <translation>导入 JCAMP-DX 文件</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Sample Number</source>
        <translation>样本数</translation>
    </message>
    <message>
        <source>Dataset X Number</source>
        <translation>X 数据点数</translation>
    </message>
    <message>
        <source>Starting Point of Chemical Coordinate</source>
        <translation>化学坐标起点</translation>
    </message>
    <message>
        <source>End Point of Chemical Coordinate</source>
        <translation>化学坐标终点</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 without BOM</source>
        <translation>UTF-8（无 BOM）</translation>
    </message>
    <message>
        <source>Encoded Model</source>
        <translation>编码方式</translation>
    </message>
    <message>
        <source>its point count differs from the first file&apos;s</source>
        <translation>其数据点数与第一个文件不同</translation>
    </message>
    <message>
        <source>too many values to import</source>
        <translation>要导入的数值过多</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>These files could not be read; nothing was imported:</source>
        <translation>以下文件无法读取，未导入任何数据：</translation>
    </message>
</context>
<context>
    <name>LoadDataSelectFileTypeDlg</name>
    <message>
        <source>File type selection</source>
        <translation>文件类型选择</translation>
    </message>
    <message>
        <source>Please select the data file type:</source>
        <translation>请选择数据文件类型：</translation>
    </message>
    <message>
        <source>Excel file(*.xls *.xlsx)</source>
        <translation>Excel 文件(*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>Ascii file(*.txt *.csv *.tsv *.dat)</source>
        <translation>文本文件(*.txt *.csv *.tsv *.dat)</translation>
    </message>
    <message>
        <source>Matlab file(*.mat)</source>
        <translation>MATLAB 文件(*.mat)</translation>
    </message>
    <message>
        <source>SPC file(*.spc)</source>
        <translation>SPC 文件(*.spc)</translation>
    </message>
    <message>
        <source>SPA file(*.spa)</source>
        <translation>SPA 文件(*.spa)</translation>
    </message>
    <message>
        <source>JCAMP-DX file(*.dx *.jdx *.jcm)</source>
        <translation>JCAMP-DX 文件(*.dx *.jdx *.jcm)</translation>
    </message>
    <message>
        <source>Foss file(*.dat)</source>
        <translation>FOSS 文件(*.dat)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LoadModeImportDlg</name>
    <message>
        <source>Delete Header</source>
        <translation>删除表头</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Retain Header</source>
        <translation>保留表头</translation>
    </message>
    <message>
        <source>No Chemical Coordinate Included and a Mathematical One Generated automatically.</source>
        <translation>不含化学坐标，自动生成数学坐标。</translation>
    </message>
    <message>
        <source>Chemical Coordinate Included and Input the Location Manually.</source>
        <translation>含化学坐标，手动输入其位置。</translation>
    </message>
    <message>
        <source>No Chemical Coordinate Included and Experimental Conditions Input Manually to Produce it</source>
        <translation>不含化学坐标，手动输入实验条件生成化学坐标</translation>
    </message>
    <message>
        <source>Chemical Coordinate Location</source>
        <translation>化学坐标位置</translation>
    </message>
    <message>
        <source>Starting Value of Chemical Coordinate</source>
        <translation>化学坐标起始值</translation>
    </message>
    <message>
        <source>End Value of Chemical Coordinate</source>
        <translation>化学坐标终止值</translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation>数据长度</translation>
    </message>
    <message>
        <source>Current Data Information</source>
        <translation>当前数据信息</translation>
    </message>
    <message>
        <source>Targeted Parameters</source>
        <translation>目标参数</translation>
    </message>
    <message>
        <source>Data Preview</source>
        <translation>数据预览</translation>
    </message>
    <message>
        <source>Other Parameters Setting.</source>
        <translation>其他参数设置</translation>
    </message>
    <message>
        <source>Variable X and Dependent Variable y in Pair (Mode xyxyxy)</source>
        <translation>自变量 X 与因变量 y 成对排列（xyxyxy 方式）</translation>
    </message>
    <message>
        <source>Data Interpolation Process</source>
        <translation>数据插值处理</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Illegal Parameters Found, and Targeted Parameters Applied to Re-set them.</source>
        <translation>发现非法参数，已用目标参数重新设置。</translation>
    </message>
    <message>
        <source>Nothing could be imported from the table.</source>
        <translation>表格中没有可导入的数据。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>LoadModeMatrixBuilder</name>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Please Check and Re-set the Targeted Parameters.</source>
        <translation>请检查并重新设置目标参数。</translation>
    </message>
    <message>
        <source>Illegal Parameter used to Chemical Coordinate Location.</source>
        <translation>化学坐标位置参数非法。</translation>
    </message>
    <message>
        <source>No Chemical Coordinate Contained in the Current File, Do You Want to Skip it?</source>
        <translation>当前文件不含化学坐标，是否跳过该文件？</translation>
    </message>
    <message>
        <source>The table is too large to be imported.</source>
        <translation>表格太大，无法导入。</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) of the data were not numbers and were imported as NaN.</source>
        <translation>
            <numerusform>数据中有 %n 个单元格不是数字，已作为 NaN 导入。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing could be imported from the table.</source>
        <translation>表格中没有可导入的数据。</translation>
    </message>
</context>
<context>
    <name>LoadingMatlabDlg</name>
    <message>
        <source>Variable Name</source>
        <translation>变量名</translation>
    </message>
    <message>
        <source>Data Transpose</source>
        <translation>数据转置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>The file holds no variables.</source>
        <translation>文件中没有变量。</translation>
    </message>
</context>
<context>
    <name>MSCDialog</name>
    <message>
        <source>MSC</source>
        <translation>MSC</translation>
    </message>
</context>
<context>
    <name>MW_AnomalyDetection</name>
    <message>
        <source>Scores</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Hotelling&apos;s T2</source>
        <translation>Hotelling T2</translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation>残差</translation>
    </message>
    <message>
        <source>Recover Step</source>
        <translation>恢复本步</translation>
    </message>
    <message>
        <source>Pre Step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>MW_ImportData</name>
    <message>
        <source>Original Spectra</source>
        <translation>原始谱图</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>MW_Modeling</name>
    <message>
        <source>Pre Step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>MW_NewSamplePage</name>
    <message>
        <source>Pre Step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>MW_Pretreat</name>
    <message>
        <source>Available Method</source>
        <translation>可选方法</translation>
    </message>
    <message>
        <source>Selected Method</source>
        <translation>已选方法</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Default Parameter Set</source>
        <translation>默认参数设置</translation>
    </message>
    <message>
        <source>Model Parameter Set</source>
        <translation>模型参数设置</translation>
    </message>
    <message>
        <source>Recommend Method</source>
        <translation>推荐方法</translation>
    </message>
    <message>
        <source>Optimize Parameter</source>
        <translation>优化参数</translation>
    </message>
    <message>
        <source>Recover Method</source>
        <translation>恢复方法</translation>
    </message>
    <message>
        <source>Recover Parameter</source>
        <translation>恢复参数</translation>
    </message>
    <message>
        <source>Compute Pretreat</source>
        <translation>计算预处理</translation>
    </message>
    <message>
        <source>Skip Pretreat</source>
        <translation>跳过预处理</translation>
    </message>
    <message>
        <source>Pre Step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>A PCA model has no y to judge pretreatments by.</source>
        <translation>PCA 模型没有 y，无法据此评判预处理。</translation>
    </message>
    <message>
        <source>ParameterSetting</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Normalization and standard normal variables can only choose one at most</source>
        <translation>归一化与标准正态变量最多只能选择其一</translation>
    </message>
    <message>
        <source>Pretreated Spectra</source>
        <translation>预处理后光谱</translation>
    </message>
    <message>
        <source>Result Plot</source>
        <translation>结果图</translation>
    </message>
    <message>
        <source>Pretreated %1</source>
        <translation>预处理后的%1</translation>
    </message>
</context>
<context>
    <name>MW_SamplePartition</name>
    <message>
        <source>Function</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>KS</source>
        <translation>KS</translation>
    </message>
    <message>
        <source>KS (PCA-Score)</source>
        <translation>KS (PCA 得分)</translation>
    </message>
    <message>
        <source>SPXY</source>
        <translation>SPXY</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Distance Measure</source>
        <translation>距离度量</translation>
    </message>
    <message>
        <source>Euclidean</source>
        <translation>欧氏距离</translation>
    </message>
    <message>
        <source>Mahalanobis</source>
        <translation>马氏距离</translation>
    </message>
    <message>
        <source>City Block</source>
        <translation>城市街区距离</translation>
    </message>
    <message>
        <source>Kowalski</source>
        <translation>Kowalski 距离</translation>
    </message>
    <message>
        <source>Chebychev</source>
        <translation>切比雪夫距离</translation>
    </message>
    <message>
        <source>Cosine(c)</source>
        <translation>余弦(c)</translation>
    </message>
    <message>
        <source>Absolute Cosine(1-|c|)</source>
        <translation>绝对余弦(1-|c|)</translation>
    </message>
    <message>
        <source>Correlation Coefficient(r)</source>
        <translation>相关系数(r)</translation>
    </message>
    <message>
        <source>Absolute Correlation Coefficient(1-|r|)</source>
        <translation>绝对相关系数(1-|r|)</translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation>汉明距离</translation>
    </message>
    <message>
        <source>Jaccard</source>
        <translation>Jaccard 距离</translation>
    </message>
    <message>
        <source>Spearman Rank Correlation</source>
        <translation>Spearman 秩相关</translation>
    </message>
    <message>
        <source>Kendall&apos;s tau Correlation</source>
        <translation>Kendall tau 相关</translation>
    </message>
    <message>
        <source>Bray Curtis</source>
        <translation>Bray-Curtis 距离</translation>
    </message>
    <message>
        <source>P Value</source>
        <translation>P 值</translation>
    </message>
    <message>
        <source>Calibration Num</source>
        <translation>校正集数目</translation>
    </message>
    <message>
        <source>Validation Num</source>
        <translation>验证集数目</translation>
    </message>
    <message>
        <source>Sample Partition</source>
        <translation>样本划分</translation>
    </message>
    <message>
        <source>Recover Step</source>
        <translation>恢复本步</translation>
    </message>
    <message>
        <source>Pre Step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation>计算失败</translation>
    </message>
    <message>
        <source>Wanning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Calibration sample number must more than two.</source>
        <translation>校正集样本数必须不少于两个。</translation>
    </message>
    <message>
        <source>Validation sample number must more than two.</source>
        <translation>验证集样本数必须不少于两个。</translation>
    </message>
</context>
<context>
    <name>MW_Validation</name>
    <message>
        <source>Pre Step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>MW_VariableSelection</name>
    <message>
        <source>Variable Selection Method</source>
        <translation>变量选择方法</translation>
    </message>
    <message>
        <source>ParameterSetting</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Optimize Parameter</source>
        <translation>优化参数</translation>
    </message>
    <message>
        <source>Recover Parameter</source>
        <translation>恢复参数</translation>
    </message>
    <message>
        <source>Variable Selection</source>
        <translation>变量选择</translation>
    </message>
    <message>
        <source>Skip Variable Selection</source>
        <translation>跳过变量选择</translation>
    </message>
    <message>
        <source>Pre Step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>A project without Y values has no prediction error to optimise.</source>
        <translation>没有 Y 值的项目没有可供优化的预测误差。</translation>
    </message>
    <message>
        <source>Pretreated Spectra with Variable Selection Maker</source>
        <translation>带变量选择标记的预处理光谱</translation>
    </message>
    <message>
        <source>Result Plot</source>
        <translation>结果图</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation>计算失败</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the currently selected variable, re-optimize the parameters and select the variable?</source>
        <translation>确定要清除当前选择的变量，重新优化参数并选择变量吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the currently selected variable, optimize the parameters and re-select the variable?</source>
        <translation>确定要清除当前选择的变量，优化参数并重新选择变量吗？</translation>
    </message>
    <message>
        <source>Batch Methods Used</source>
        <translation>所用批处理方法</translation>
    </message>
    <message>
        <source>Do you want to restore the optimized parameters?</source>
        <translation>是否恢复优化后的参数？</translation>
    </message>
    <message>
        <source>Are you sure you want to select all variables?</source>
        <translation>确定要选择全部变量吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to select all variables? If so, we will delete the subsequent step results.</source>
        <translation>确定要选择全部变量吗？如果是，将删除后续步骤的结果。</translation>
    </message>
    <message>
        <source>Parameters is changed, we will delete subsequent steps</source>
        <translation>参数已更改，将删除后续步骤</translation>
    </message>
    <message>
        <source>There is a need to select variables instead of samples</source>
        <translation>需要选择变量而不是样本</translation>
    </message>
    <message>
        <source>At least two variable needs to be selected</source>
        <translation>至少需要选择两个变量</translation>
    </message>
    <message>
        <source>Variable selection is changed, do you want to recalculate?</source>
        <translation>变量选择已更改，是否重新计算？</translation>
    </message>
    <message>
        <source>Variable selection is changed, do you want to delete subsequent steps and recalculate?</source>
        <translation>变量选择已更改，是否删除后续步骤并重新计算？</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumetrix</source>
        <translation>Lumetrix</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Create a New Project.</source>
        <translation>创建新项目。</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Open an Existing Project.</source>
        <translation>打开已有项目。</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Save the Current Project.</source>
        <translation>保存当前项目。</translation>
    </message>
    <message>
        <source>Save Project as</source>
        <translation>项目另存为</translation>
    </message>
    <message>
        <source>Save the Current Project as a New Name.</source>
        <translation>以新名称保存当前项目。</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>关闭项目</translation>
    </message>
    <message>
        <source>Close the Current Project.</source>
        <translation>关闭当前项目。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>最近的文档</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Sample Database</source>
        <translation>样本数据库</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation>默认参数</translation>
    </message>
    <message>
        <source>Save Changes to the Project&quot;%1&quot;?</source>
        <translation>是否保存对项目&quot;%1&quot;的更改？</translation>
    </message>
    <message>
        <source>File Opened Success.</source>
        <translation>文件打开成功。</translation>
    </message>
    <message>
        <source>File Opened in Failure!</source>
        <translation>文件打开失败！</translation>
    </message>
    <message>
        <source>Invalid File Format</source>
        <translation>无效的文件格式</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>Calculate failed!</source>
        <translation>计算失败！</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Project File (*.nzk)</source>
        <translation>项目文件 (*.nzk)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>File Created in Failure.</source>
        <translation>文件创建失败。</translation>
    </message>
    <message>
        <source>File Saved in Failure.</source>
        <translation>文件保存失败。</translation>
    </message>
    <message>
        <source>File Saved Success.</source>
        <translation>文件保存成功。</translation>
    </message>
    <message>
        <source>Can&apos;t open this project. Do you want to delete it</source>
        <translation>无法打开此项目。是否将其删除</translation>
    </message>
    <message>
        <source>Can&apos;t open the user document.</source>
        <translation>无法打开用户文档。</translation>
    </message>
    <message>
        <source>No Contents to be Found for Printing Preview.</source>
        <translation>没有可供打印预览的内容。</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>2D Plot</source>
        <translation>二维绘图</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>3D Plot</source>
        <translation>三维绘图</translation>
    </message>
    <message>
        <source>Close Others</source>
        <translation>关闭其他</translation>
    </message>
    <message>
        <source>Close Left</source>
        <translation>关闭左侧</translation>
    </message>
    <message>
        <source>Close Right</source>
        <translation>关闭右侧</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Title Windows</source>
        <translation>平铺窗口</translation>
    </message>
    <message>
        <source>Please Select Data to be Plotted.</source>
        <translation>请选择要绘图的数据。</translation>
    </message>
    <message>
        <source>Data Loaded in Failure.</source>
        <translation>数据导入失败。</translation>
    </message>
    <message>
        <source>Node Import</source>
        <translation>节点导入</translation>
    </message>
</context>
<context>
    <name>MainWindowChild</name>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Do you want to delete subsequent steps and recalculate?</source>
        <translation>是否删除后续步骤并重新计算？</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Pre Step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Data not Matched with the Model!</source>
        <translation>数据与模型不匹配！</translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation>计算失败</translation>
    </message>
</context>
<context>
    <name>MainWindowNew</name>
    <message>
        <source>Lumetrix</source>
        <translation>Lumetrix</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Click for More Information.</source>
        <translation>单击查看更多信息。</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Create a New Project.</source>
        <translation>创建新项目。</translation>
    </message>
    <message>
        <source>PLS Regression</source>
        <translation>PLS 回归</translation>
    </message>
    <message>
        <source>Partial Least Squares Regression</source>
        <translation>偏最小二乘回归</translation>
    </message>
    <message>
        <source>PLS2 Regression</source>
        <translation>PLS2 回归</translation>
    </message>
    <message>
        <source>Partial Least Squares-2 Regression</source>
        <translation>偏最小二乘-2 回归</translation>
    </message>
    <message>
        <source>SVR Regression</source>
        <translation>SVR 回归</translation>
    </message>
    <message>
        <source>Support Vector Machine Regression</source>
        <translation>支持向量机回归</translation>
    </message>
    <message>
        <source>PLS-DA Classification</source>
        <translation>PLS-DA 分类</translation>
    </message>
    <message>
        <source>Partial Least Squares Discriminant Analysis</source>
        <translation>偏最小二乘判别分析</translation>
    </message>
    <message>
        <source>PLS2-DA Classification</source>
        <translation>PLS2-DA 分类</translation>
    </message>
    <message>
        <source>Partial Least Squares-2 Discriminant Analysis</source>
        <translation>偏最小二乘-2 判别分析</translation>
    </message>
    <message>
        <source>SVC Classification</source>
        <translation>SVC 分类</translation>
    </message>
    <message>
        <source>Support Vector Machine Classification</source>
        <translation>支持向量机分类</translation>
    </message>
    <message>
        <source>Validation for Classification Model</source>
        <translation>分类模型验证</translation>
    </message>
    <message>
        <source>Classification Analysis of Validation Set on the basis of an Existing Model.</source>
        <translation>基于已有模型对验证集进行分类分析。</translation>
    </message>
    <message>
        <source>Validation for Regression Model</source>
        <translation>回归模型验证</translation>
    </message>
    <message>
        <source>Regression Analysis of Validation Set on the basis of an Existing Model.</source>
        <translation>基于已有模型对验证集进行回归分析。</translation>
    </message>
    <message>
        <source>Prediction unknown sample with Classification Model</source>
        <translation>用分类模型预测未知样本</translation>
    </message>
    <message>
        <source>Prediction of Unknown Observations by using Classification Analysis.</source>
        <translation>用分类分析预测未知样本。</translation>
    </message>
    <message>
        <source>Prediction unknown sample with Regression Model</source>
        <translation>用回归模型预测未知样本</translation>
    </message>
    <message>
        <source>Prediction of Unknown Observations by using Regression Analysis.</source>
        <translation>用回归分析预测未知样本。</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open an Existing Project.</source>
        <translation>打开已有项目。</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save the Current Project.</source>
        <translation>保存当前项目。</translation>
    </message>
    <message>
        <source>Save Project as</source>
        <translation>项目另存为</translation>
    </message>
    <message>
        <source>Save the Current Project as a New Name.</source>
        <translation>以新名称保存当前项目。</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>关闭项目</translation>
    </message>
    <message>
        <source>Close the Current Project.</source>
        <translation>关闭当前项目。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>最近的文档</translation>
    </message>
    <message>
        <source>Customize Quick Access Bar.</source>
        <translation>自定义快速访问工具栏。</translation>
    </message>
    <message>
        <source>Save the Active Project</source>
        <translation>保存当前项目</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Create a New Report</source>
        <translation>创建新报告</translation>
    </message>
    <message>
        <source>Create a New Report.</source>
        <translation>创建新报告。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>Basic Information about the System.</source>
        <translation>系统的基本信息。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Load Model Failed</source>
        <translation>加载模型失败</translation>
    </message>
    <message>
        <source>Load New Sample Data Failed</source>
        <translation>加载新样本数据失败</translation>
    </message>
    <message>
        <source>Project File (*.nzk)</source>
        <translation>项目文件 (*.nzk)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Can&apos;t open this project. Do you want to delete it</source>
        <translation>无法打开此项目。是否将其删除</translation>
    </message>
    <message>
        <source>File Opened in Failure!</source>
        <translation>文件打开失败！</translation>
    </message>
    <message>
        <source>Invalid File Format</source>
        <translation>无效的文件格式</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Calculate Failed</source>
        <translation>计算失败</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Node Import</source>
        <translation>节点导入</translation>
    </message>
    <message>
        <source>Import Nodes from another Project File.</source>
        <translation>从其他项目文件导入节点。</translation>
    </message>
    <message>
        <source>Can&apos;t open the user document.</source>
        <translation>无法打开用户文档。</translation>
    </message>
    <message>
        <source>Please Select Data to be Plotted.</source>
        <translation>请选择要绘图的数据。</translation>
    </message>
    <message>
        <source>Batch and Parameters</source>
        <translation>批处理与参数</translation>
    </message>
    <message>
        <source>Create Batch</source>
        <translation>创建批处理</translation>
    </message>
    <message>
        <source>Create a Batch of Methods in the Current Project.</source>
        <translation>在当前项目中创建方法批处理。</translation>
    </message>
    <message>
        <source>Modify Batch</source>
        <translation>修改批处理</translation>
    </message>
    <message>
        <source>Modify a Batch of the Current Project.</source>
        <translation>修改当前项目的批处理。</translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation>默认参数</translation>
    </message>
    <message>
        <source>Default Parameters Setting.</source>
        <translation>默认参数设置</translation>
    </message>
    <message>
        <source>Apply Batch</source>
        <translation>应用批处理</translation>
    </message>
    <message>
        <source>Apply a Batch of the Current Project to its Data.</source>
        <translation>将当前项目的批处理应用于其数据。</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>A Guided Tour of the Program.</source>
        <translation>本程序的引导式介绍。</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>pdf Files(*.pdf)</source>
        <translation>pdf 文件(*.pdf)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>无法写入文件“%1”。</translation>
    </message>
    <message>
        <source>Custom Plot</source>
        <translation>自定义绘图</translation>
    </message>
    <message>
        <source>Plot Lines of Several Matrices Together.</source>
        <translation>将多个矩阵的行或列绘制在一起。</translation>
    </message>
    <message>
        <source>Data Loaded in Failure.</source>
        <translation>数据导入失败。</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Sample Database</source>
        <translation>样本数据库</translation>
    </message>
    <message>
        <source>Single Spectra with their Sample Information: Import, Search, Average and Copy into the Project.</source>
        <translation>单条光谱及其样本信息：导入、查找、平均并复制到项目中。</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Validate a Model of the Project or Predict New Samples with it.</source>
        <translation>验证项目中的模型，或用它预测新样本。</translation>
    </message>
    <message>
        <source>Transfer a Model of the Project to Another Instrument, or Update it with New Samples.</source>
        <translation>把项目中的模型传递到另一台仪器，或用新样本更新它。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>ManualToolDialog</name>
    <message>
        <source>Data Selection</source>
        <translation>数据选择</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Number of Samples in each Group</source>
        <translation>每组样本数</translation>
    </message>
    <message>
        <source>Distance among Samples</source>
        <translation>样本间距</translation>
    </message>
    <message>
        <source>Applied Samples using Selected Data Points of Current Sample</source>
        <translation>使用当前样本所选数据点的样本</translation>
    </message>
    <message>
        <source>Next Group</source>
        <translation>下一组</translation>
    </message>
    <message>
        <source>Previous Group</source>
        <translation>上一组</translation>
    </message>
    <message>
        <source>Current Group</source>
        <translation>当前组</translation>
    </message>
</context>
<context>
    <name>MarkedTableAssembler</name>
    <message>
        <source>Prediction model do not need Y.</source>
        <translation>预测模型不需要 Y。</translation>
    </message>
    <message>
        <source>PCA model do not need Y.</source>
        <translation>PCA 模型不需要 Y。</translation>
    </message>
    <message>
        <source>PLS2 model need two or more columns Y.</source>
        <translation>PLS2 模型需要两列或更多列 Y。</translation>
    </message>
    <message>
        <source>Need one column Y.</source>
        <translation>需要一列 Y。</translation>
    </message>
    <message>
        <source>Only need one column Y.</source>
        <translation>只需要一列 Y。</translation>
    </message>
    <message>
        <source>No sample data needs to be imported, 
Please mark some rows as samples first.</source>
        <translation>没有要导入的样本数据，
请先将某些行标记为样本。</translation>
    </message>
    <message>
        <source>No variable data needs to be imported, 
Please mark some columns as X variable first.</source>
        <translation>没有要导入的变量数据，
请先将某些列标记为 X 变量。</translation>
    </message>
    <message>
        <source>Invalid Axis value at cell(%1, %2).</source>
        <translation>单元格(%1, %2)的坐标轴值无效。</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>坐标轴</translation>
    </message>
    <message>
        <source>Axis_%1</source>
        <translation>坐标轴_%1</translation>
    </message>
    <message>
        <source>Var. Name</source>
        <translation>变量名</translation>
    </message>
    <message>
        <source>Var. Name %1</source>
        <translation>变量名 %1</translation>
    </message>
    <message>
        <source>Invalid Y value at cell(%1, %2).</source>
        <translation>单元格(%1, %2)的 Y 值无效。</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>y_%1</source>
        <translation>y_%1</translation>
    </message>
    <message>
        <source>Sam. Name</source>
        <translation>样本名</translation>
    </message>
    <message>
        <source>Sam. Name %1</source>
        <translation>样本名 %1</translation>
    </message>
    <message>
        <source>Invalid X value at cell(%1, %2).</source>
        <translation>单元格(%1, %2)的 X 值无效。</translation>
    </message>
    <message>
        <source>Classification model need all Y is integer.</source>
        <translation>分类模型要求所有 Y 均为整数。</translation>
    </message>
</context>
<context>
    <name>MatContainerCheck</name>
    <message>
        <source>The variable %1 is nested too deeply to be read.</source>
        <translation>变量 %1 嵌套层次过深，无法读取。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: a cell or structure in it declares %2 elements, but its data have room for at most %L3.</source>
        <translation>变量 %1 已损坏：其中的元胞或结构体声明了 %2 个元素，但其数据最多只能容纳 %L3 个。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: a part of it runs past its end or past the end of the file.</source>
        <translation>变量 %1 已损坏：其中一部分超出了其末尾或文件末尾。</translation>
    </message>
    <message>
        <source>The file is damaged: the header of a variable runs past its end or past the end of the file.</source>
        <translation>文件已损坏：某个变量的头部超出了其末尾或文件末尾。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: it declares %L2 bytes, but its parts take %L3.</source>
        <translation>变量 %1 已损坏：其声明了 %L2 字节，但其各部分占 %L3 字节。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: an array in it declares %L2 bytes, but its parts take %L3.</source>
        <translation>变量 %1 已损坏：其中的一个数组声明了 %L2 字节，但其各部分占 %L3 字节。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: an array in it holds %L2 values, but its dimensions need %3.</source>
        <translation>变量 %1 已损坏：其中的一个数组有 %L2 个数值，但其维数需要 %3 个。</translation>
    </message>
    <message>
        <source>The file is damaged: at byte %L1 it holds no variable.</source>
        <translation>文件已损坏：第 %L1 字节处没有变量。</translation>
    </message>
    <message>
        <source>The file is damaged: after the variable %1, at byte %L2, it holds no variable.</source>
        <translation>文件已损坏：变量 %1 之后的第 %L2 字节处没有变量。</translation>
    </message>
    <message>
        <source>The file is damaged: a variable declares %L1 bytes, but the file holds %L2 from its start.</source>
        <translation>文件已损坏：某个变量声明了 %L1 字节，但文件从其起始处只有 %L2 字节。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: it declares %L2 bytes, but the file holds %L3 from its start.</source>
        <translation>变量 %1 已损坏：其声明了 %L2 字节，但文件从其起始处只有 %L3 字节。</translation>
    </message>
    <message>
        <source>The file is damaged: the compressed data of a variable are cut short or corrupt.</source>
        <translation>文件已损坏：某个变量的压缩数据被截断或已损坏。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its compressed data are cut short or corrupt.</source>
        <translation>变量 %1 已损坏：其压缩数据被截断或已损坏。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: it declares %L2 bytes, but its compressed data hold %L3.</source>
        <translation>变量 %1 已损坏：其声明了 %L2 字节，但其压缩数据只有 %L3 字节。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its compressed data hold more than the %L2 bytes it declares.</source>
        <translation>变量 %1 已损坏：其压缩数据超过了其声明的 %L2 字节。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its compressed element declares %L2 bytes, but its data end after %L3.</source>
        <translation>变量 %1 已损坏：其压缩元素声明了 %L2 字节，但其数据在 %L3 字节后即已结束。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: it declares %L2 bytes, which is no whole number of eight-byte words.</source>
        <translation>变量 %1 已损坏：其声明的 %L2 字节不是 8 字节字的整数倍。</translation>
    </message>
</context>
<context>
    <name>MatFileReader</name>
    <message>
        <source>The variable %1 declares %2 values; at most %L3 can be read.</source>
        <translation>变量 %1 声明了 %2 个数值；最多只能读取 %L3 个。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its values are of an unknown type.</source>
        <translation>变量 %1 已损坏：其数值类型未知。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its dimensions need %L2 values, but its data hold %L3.</source>
        <translation>变量 %1 已损坏：其维数需要 %L2 个数值，但其数据只有 %L3 个。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its dimensions need %L2 values, but the file holds %L3 of them.</source>
        <translation>变量 %1 已损坏：其维数需要 %L2 个数值，但文件中只有其中 %L3 个。</translation>
    </message>
    <message>
        <source>The variable %1 declares %2 × %3 values; at most %L4 can be read.</source>
        <translation>变量 %1 声明了 %2 × %3 个数值；最多只能读取 %L4 个。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its data of %L2 bytes are no whole number of values.</source>
        <translation>变量 %1 已损坏：其数据共 %L2 字节，不是整数个数值。</translation>
    </message>
    <message>
        <source>The variable %1 is a cell array and is not numeric data.</source>
        <translation>变量 %1 是元胞数组，不是数值数据。</translation>
    </message>
    <message>
        <source>The variable %1 is a structure and is not numeric data.</source>
        <translation>变量 %1 是结构体，不是数值数据。</translation>
    </message>
    <message>
        <source>The variable %1 is an object and is not numeric data.</source>
        <translation>变量 %1 是对象，不是数值数据。</translation>
    </message>
    <message>
        <source>The variable %1 is text and is not numeric data.</source>
        <translation>变量 %1 是文本，不是数值数据。</translation>
    </message>
    <message>
        <source>The variable %1 is a sparse matrix and is not numeric data that can be read.</source>
        <translation>变量 %1 是稀疏矩阵，不是可读取的数值数据。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its values are stored in a type its class does not name.</source>
        <translation>变量 %1 已损坏：其值的存储类型与其类别不符。</translation>
    </message>
    <message>
        <source>The variable %1 is not numeric data (its class is %2).</source>
        <translation>变量 %1 不是数值数据（其类别为 %2）。</translation>
    </message>
    <message>
        <source>The variable %1 holds complex values; only real numeric data can be read.</source>
        <translation>变量 %1 含有复数值；只能读取实数数值数据。</translation>
    </message>
    <message>
        <source>The variable %1 is listed in the file, but its values cannot be read.</source>
        <translation>文件列出了变量 %1，但无法读取其数值。</translation>
    </message>
</context>
<context>
    <name>MatLevel4Check</name>
    <message>
        <source>The file is damaged: the variable at byte %L1 declares a name of %L2 bytes.</source>
        <translation>文件已损坏：第 %L1 字节处的变量声明了 %L2 字节的名称。</translation>
    </message>
    <message>
        <source>The file is damaged: the variable at byte %L1 declares a name of %L2 bytes, but the file holds %L3 after its header.</source>
        <translation>文件已损坏：第 %L1 字节处的变量声明了 %L2 字节的名称，但文件在其头部之后只有 %L3 字节。</translation>
    </message>
    <message>
        <source>The file is damaged: the variable at byte %L1 has no name.</source>
        <translation>文件已损坏：第 %L1 字节处的变量没有名称。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its name does not end with a zero byte within the length of %L2 its header declares.</source>
        <translation>变量 %1 已损坏：其名称在其头部声明的长度 %L2 之内没有以零字节结尾。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its header&apos;s flag of an imaginary part is %L2, neither 0 nor 1.</source>
        <translation>变量 %1 已损坏：其头部的虚部标志为 %L2，既不是 0 也不是 1。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its header declares a text with an imaginary part.</source>
        <translation>变量 %1 已损坏：其头部声明了带虚部的文本。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its header declares %L2 rows and %L3 columns.</source>
        <translation>变量 %1 已损坏：其头部声明了 %L2 行 %L3 列。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its header declares a sparse matrix stored in %L2 rows and %L3 columns; it takes at least one row and 3 or 4 columns.</source>
        <translation>变量 %1 已损坏：其头部声明的稀疏矩阵存储为 %L2 行 %L3 列；稀疏矩阵的存储至少需要一行，且需要 3 或 4 列。</translation>
    </message>
    <message>
        <source>The variable %1 is damaged: its sparse matrix declares %2 rows and %3 columns.</source>
        <translation>变量 %1 已损坏：其稀疏矩阵声明了 %2 行 %3 列。</translation>
    </message>
    <message>
        <source>The variable %1 declares a sparse matrix of %2 rows and %3 columns; at most %L4 of each can be read.</source>
        <translation>变量 %1 声明了 %2 行 %3 列的稀疏矩阵；行数和列数最多只能各为 %L4。</translation>
    </message>
    <message>
        <source>The file cannot be read as a MATLAB file: it has no header of level 5 or later, and the type code of its first level-4 variable is %1 read little-endian and %2 read big-endian; it must lie between 0 and 4052.</source>
        <translation>该文件无法作为 MATLAB 文件读取：它没有 5 级或更高级别的文件头，其第一个 4 级变量的类型码按小端读取为 %1、按大端读取为 %2；类型码必须在 0 到 4052 之间。</translation>
    </message>
    <message>
        <source>The file cannot be read as a MATLAB file: the type code of its first variable, %1, names the number format %2 (2 and 3 are VAX, 4 Cray); only IEEE numbers (0 little-endian, 1 big-endian) can be read.</source>
        <translation>该文件无法作为 MATLAB 文件读取：其第一个变量的类型码 %1 指明数值格式 %2（2 和 3 为 VAX，4 为 Cray）；只能读取 IEEE 数值（0 为小端，1 为大端）。</translation>
    </message>
    <message>
        <source>The file cannot be read as a MATLAB file: the type code of its first variable, %1, has %2 as its hundreds digit, which must be 0.</source>
        <translation>该文件无法作为 MATLAB 文件读取：其第一个变量的类型码 %1 的百位为 %2，而它必须为 0。</translation>
    </message>
    <message>
        <source>The file cannot be read as a MATLAB file: the type code of its first variable, %1, names the precision %2; known are 0 to 5.</source>
        <translation>该文件无法作为 MATLAB 文件读取：其第一个变量的类型码 %1 指明精度 %2；已知的精度为 0 到 5。</translation>
    </message>
    <message>
        <source>The file cannot be read as a MATLAB file: the type code of its first variable, %1, names the class %2; known are 0 (numeric), 1 (text) and 2 (sparse).</source>
        <translation>该文件无法作为 MATLAB 文件读取：其第一个变量的类型码 %1 指明类别 %2；已知的类别为 0（数值）、1（文本）和 2（稀疏）。</translation>
    </message>
    <message>
        <source>The file is damaged: it ends after %L1 of the 128 bytes of a MATLAB file&apos;s header.</source>
        <translation>文件已损坏：它在 MATLAB 文件 128 字节的文件头中第 %L1 字节之后结束。</translation>
    </message>
    <message>
        <source>The file is damaged: its header ends with the bytes %1 where a MATLAB file&apos;s has the byte-order mark &quot;IM&quot; or &quot;MI&quot;.</source>
        <translation>文件已损坏：其文件头以字节 %1 结尾，而 MATLAB 文件头在此处应为字节序标记“IM”或“MI”。</translation>
    </message>
    <message>
        <source>The file cannot be read: its header declares the version 0x%1; known are 0x0100 (level 5) and 0x0200 (level 7.3).</source>
        <translation>无法读取该文件：其文件头声明的版本为 0x%1；已知的版本为 0x0100（5 级）和 0x0200（7.3 级）。</translation>
    </message>
    <message>
        <source>The file cannot be read as a MATLAB file: it ends after %L1 of the 20 bytes of its first variable&apos;s header.</source>
        <translation>该文件无法作为 MATLAB 文件读取：它在其第一个变量 20 字节的头部中第 %L1 字节之后结束。</translation>
    </message>
</context>
<context>
    <name>MatReaderProcess</name>
    <message>
        <source>MATLAB 7.3 files are read by %1, which is missing beside the program.</source>
        <translation>MATLAB 7.3 文件由 %1 读取，但程序所在的文件夹中没有该程序。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: its name or the list of variables is too long.</source>
        <translation>无法读取文件 %1：其名称或变量列表过长。</translation>
    </message>
    <message>
        <source>MATLAB 7.3 files are read by %1, which could not be started.</source>
        <translation>MATLAB 7.3 文件由 %1 读取，但该程序无法启动。</translation>
    </message>
    <message>
        <source>There is not enough memory to read the file %1.</source>
        <translation>内存不足，无法读取文件 %1。</translation>
    </message>
    <message>
        <source>The file %1 could not be read in time: its MATLAB 7.3 reader stopped answering and was ended. The file may be damaged. Nothing was imported.</source>
        <translation>未能及时读取文件 %1：其 MATLAB 7.3 读取程序停止响应，已被终止。该文件可能已损坏。未导入任何数据。</translation>
    </message>
    <message>
        <source>The file %1 is damaged: its MATLAB 7.3 (HDF5) data cannot be read. Nothing was imported.</source>
        <translation>文件 %1 已损坏：无法读取其 MATLAB 7.3（HDF5）数据。未导入任何数据。</translation>
    </message>
    <message>
        <source>The reading of %1 was cancelled. Nothing was imported.</source>
        <translation>已取消读取 %1。未导入任何数据。</translation>
    </message>
    <message>
        <source>The file %1 could not be read: its MATLAB 7.3 reader was killed before it had answered. Nothing was imported.</source>
        <translation>无法读取文件 %1：其 MATLAB 7.3 读取程序在给出结果之前被强行终止。未导入任何数据。</translation>
    </message>
</context>
<context>
    <name>MdiChild</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>MdiChildMatrixPlot</name>
    <message>
        <source>Comments</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Original X</source>
        <translation>原始 X</translation>
    </message>
    <message>
        <source>Original Y</source>
        <translation>原始 Y</translation>
    </message>
    <message>
        <source>Marking.</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Mark Samples</source>
        <translation>标记样本</translation>
    </message>
    <message>
        <source>Mark Variables</source>
        <translation>标记变量</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>X|Y|Z</source>
        <translation>X|Y|Z</translation>
    </message>
</context>
<context>
    <name>MdiChildMatrixPlot_3D</name>
    <message>
        <source>Comments</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Marking.</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Mark Samples</source>
        <translation>标记样本</translation>
    </message>
    <message>
        <source>Mark Variables</source>
        <translation>标记变量</translation>
    </message>
    <message>
        <source>X|Y|Z</source>
        <translation>X|Y|Z</translation>
    </message>
</context>
<context>
    <name>MdiChildStartPage</name>
    <message>
        <source>Start Page</source>
        <translation>起始页</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-family: sans-serif; margin: 2em;&quot;&gt;&lt;h2&gt;Welcome to Lumetrix&lt;/h2&gt;&lt;p&gt;Create a new project or open an existing one from the File menu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-family: sans-serif; margin: 2em;&quot;&gt;&lt;h2&gt;欢迎使用 Lumetrix&lt;/h2&gt;&lt;p&gt;请从“文件”菜单新建项目或打开已有项目。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MdiModelBetaCoefficientsBase</name>
    <message>
        <source>Beta Coefficients</source>
        <translation>回归系数</translation>
    </message>
</context>
<context>
    <name>MdiModelBiPlotBase</name>
    <message>
        <source>Loadings to Origin</source>
        <translation>载荷连至原点</translation>
    </message>
</context>
<context>
    <name>MdiModelExteriorXYLoadingsBase</name>
    <message>
        <source>X Loadings</source>
        <translation>X 载荷</translation>
    </message>
    <message>
        <source>Y Loadings</source>
        <translation>Y 载荷</translation>
    </message>
    <message>
        <source>Dataset X</source>
        <translation>数据集 X</translation>
    </message>
    <message>
        <source>Dependent Variable y</source>
        <translation>因变量 y</translation>
    </message>
</context>
<context>
    <name>MdiModelInfluence2Base</name>
    <message>
        <source>T2 Value</source>
        <translation>T2 值</translation>
    </message>
    <message>
        <source>Leverage Value</source>
        <translation>杠杆值</translation>
    </message>
</context>
<context>
    <name>MdiModelInfluenceCommon</name>
    <message>
        <source>Calibration Set</source>
        <translation>校正集</translation>
    </message>
    <message>
        <source>Validation Set</source>
        <translation>验证集</translation>
    </message>
</context>
<context>
    <name>MdiModelLeverageHotellingsT2Base</name>
    <message>
        <source>T2 Value</source>
        <translation>T2 值</translation>
    </message>
    <message>
        <source>Leverage Value</source>
        <translation>杠杆值</translation>
    </message>
    <message>
        <source>Leverage Sample</source>
        <translation>样本杠杆值</translation>
    </message>
</context>
<context>
    <name>MdiModelLoadingBase</name>
    <message>
        <source>Loadings</source>
        <translation>载荷</translation>
    </message>
</context>
<context>
    <name>MdiModelLoadingWeightsBase</name>
    <message>
        <source>Loading Weights</source>
        <translation>载荷权重</translation>
    </message>
    <message>
        <source>Y Loadings</source>
        <translation>Y 载荷</translation>
    </message>
</context>
<context>
    <name>MdiModelOrthExteriorXYLoadingsBase</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>MdiModelOrthLoadingWeightsBase</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>MdiModelOrthOLoadingsBase</name>
    <message>
        <source>Orthogonal Loadings</source>
        <translation>正交载荷</translation>
    </message>
</context>
<context>
    <name>MdiModelOrthSplotBase</name>
    <message>
        <source>S-plot</source>
        <translation>S-plot</translation>
    </message>
    <message>
        <source>Suggested PC</source>
        <translation>建议主成分</translation>
    </message>
</context>
<context>
    <name>MdiModelOrthXYLoadingsBase</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>MdiModelPredictedReferenceBase</name>
    <message>
        <source>Calibration Set</source>
        <translation>校正集</translation>
    </message>
    <message>
        <source>Validation Set</source>
        <translation>验证集</translation>
    </message>
</context>
<context>
    <name>MdiModelResidualsBase</name>
    <message>
        <source>Q-r Value</source>
        <translation>Q 残差值</translation>
    </message>
</context>
<context>
    <name>MdiModelResultBase</name>
    <message>
        <source>Suggested PC</source>
        <translation>建议主成分</translation>
    </message>
</context>
<context>
    <name>MdiModelScoresBase</name>
    <message>
        <source>Calibration Set</source>
        <translation>校正集</translation>
    </message>
    <message>
        <source>Validation Set</source>
        <translation>验证集</translation>
    </message>
    <message>
        <source>Hotelling&apos;s T2</source>
        <translation>Hotelling T2</translation>
    </message>
    <message>
        <source>a</source>
        <translation>α</translation>
    </message>
</context>
<context>
    <name>MdiModelXOrY_ERCalValBase</name>
    <message>
        <source>Calibration Set</source>
        <translation>校正集</translation>
    </message>
    <message>
        <source>Validation Set</source>
        <translation>验证集</translation>
    </message>
    <message>
        <source>Explained</source>
        <translation>解释</translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation>残差</translation>
    </message>
</context>
<context>
    <name>MdiModelXYERCalValBase</name>
    <message>
        <source>Calibration Set</source>
        <translation>校正集</translation>
    </message>
    <message>
        <source>Validation Set</source>
        <translation>验证集</translation>
    </message>
    <message>
        <source>Explained</source>
        <translation>解释</translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation>残差</translation>
    </message>
    <message>
        <source>Dataset X</source>
        <translation>数据集 X</translation>
    </message>
    <message>
        <source>Dependent Variable y</source>
        <translation>因变量 y</translation>
    </message>
</context>
<context>
    <name>MdiModelXYLoadingsBase</name>
    <message>
        <source>X Loadings</source>
        <translation>X 载荷</translation>
    </message>
    <message>
        <source>Y Loadings</source>
        <translation>Y 载荷</translation>
    </message>
    <message>
        <source>Dataset X</source>
        <translation>数据集 X</translation>
    </message>
    <message>
        <source>Dependent Variable y</source>
        <translation>因变量 y</translation>
    </message>
</context>
<context>
    <name>MdiPCAInfluence</name>
    <message>
        <source>Explained</source>
        <translation>解释</translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation>残差</translation>
    </message>
</context>
<context>
    <name>MdiPredictionBaseBiplot</name>
    <message>
        <source>Loadings</source>
        <translation>载荷</translation>
    </message>
    <message>
        <source>Calibration Set</source>
        <translation>校正集</translation>
    </message>
</context>
<context>
    <name>MdiPredictionBaseHotellingT2Leverage</name>
    <message>
        <source>Calibration Set</source>
        <translation>校正集</translation>
    </message>
    <message>
        <source>T2 Value</source>
        <translation>T2 值</translation>
    </message>
    <message>
        <source>Leverage Value</source>
        <translation>杠杆值</translation>
    </message>
</context>
<context>
    <name>MdiPredictionBaseInfluence2</name>
    <message>
        <source>Calibration Set</source>
        <translation>校正集</translation>
    </message>
    <message>
        <source>T2 Value</source>
        <translation>T2 值</translation>
    </message>
    <message>
        <source>Leverage Value</source>
        <translation>杠杆值</translation>
    </message>
</context>
<context>
    <name>MdiPredictionBasePredicted</name>
    <message>
        <source>Calibration Set</source>
        <translation>校正集</translation>
    </message>
</context>
<context>
    <name>MdiPredictionBaseResiduals</name>
    <message>
        <source>Calibration Set</source>
        <translation>校正集</translation>
    </message>
</context>
<context>
    <name>MdiPredictionBaseScores</name>
    <message>
        <source>Calibration Set</source>
        <translation>校正集</translation>
    </message>
    <message>
        <source>Hotelling&apos;s T2</source>
        <translation>Hotelling T2</translation>
    </message>
    <message>
        <source>a</source>
        <translation>α</translation>
    </message>
</context>
<context>
    <name>MdiPredictionBaseXExplainedResiduals</name>
    <message>
        <source>Calibration Set</source>
        <translation>校正集</translation>
    </message>
    <message>
        <source>Explained</source>
        <translation>解释</translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation>残差</translation>
    </message>
</context>
<context>
    <name>MdiPredictionBaseXSampleExplainedResiduals</name>
    <message>
        <source>Calibration Set</source>
        <translation>校正集</translation>
    </message>
    <message>
        <source>Prediction Set</source>
        <translation>预测集</translation>
    </message>
    <message>
        <source>Explained</source>
        <translation>解释</translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation>残差</translation>
    </message>
</context>
<context>
    <name>MdiPredictionBaseXYExplainedResiduals</name>
    <message>
        <source>Calibration Set</source>
        <translation>校正集</translation>
    </message>
    <message>
        <source>Explained</source>
        <translation>解释</translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation>残差</translation>
    </message>
    <message>
        <source>Dataset X</source>
        <translation>数据集 X</translation>
    </message>
    <message>
        <source>Dependent Variable y</source>
        <translation>因变量 y</translation>
    </message>
</context>
<context>
    <name>MdiPredictionWindowBase</name>
    <message>
        <source>Validation Set</source>
        <translation>验证集</translation>
    </message>
    <message>
        <source>Prediction Set</source>
        <translation>预测集</translation>
    </message>
</context>
<context>
    <name>MdiValidationPredictedReference</name>
    <message>
        <source>External Validation Set</source>
        <translation>外部验证集</translation>
    </message>
</context>
<context>
    <name>MdiVarSelBase</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Included by Force</source>
        <translation>强制选入</translation>
    </message>
    <message>
        <source>Excluded by Force</source>
        <translation>强制排除</translation>
    </message>
    <message>
        <source>horizontalLine1</source>
        <translation>水平线1</translation>
    </message>
    <message>
        <source>horizontalLine2</source>
        <translation>水平线2</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Unselected</source>
        <translation>未选择</translation>
    </message>
</context>
<context>
    <name>MdiVarSel_CarsPLS</name>
    <message>
        <source>Selected Data</source>
        <translation>选中数据</translation>
    </message>
</context>
<context>
    <name>MdiVarSel_Splot_OPLS</name>
    <message>
        <source>V-Line (1)</source>
        <translation>竖线 (1)</translation>
    </message>
    <message>
        <source>V-Line (2)</source>
        <translation>竖线 (2)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Included by Force</source>
        <translation>强制选入</translation>
    </message>
    <message>
        <source>Excluded by Force</source>
        <translation>强制排除</translation>
    </message>
</context>
<context>
    <name>MdiVarSel_Splot_OPLSDA</name>
    <message>
        <source>V-Line (1)</source>
        <translation>竖线 (1)</translation>
    </message>
    <message>
        <source>V-Line (2)</source>
        <translation>竖线 (2)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Included by Force</source>
        <translation>强制选入</translation>
    </message>
    <message>
        <source>Excluded by Force</source>
        <translation>强制排除</translation>
    </message>
</context>
<context>
    <name>MdiVarSel_StepMLR</name>
    <message>
        <source>Selected Data</source>
        <translation>选中数据</translation>
    </message>
</context>
<context>
    <name>MedianFilterDlg</name>
    <message>
        <source>Median Filter Method for Smoothing.</source>
        <translation>中值滤波平滑方法。</translation>
    </message>
</context>
<context>
    <name>MethodActionLists</name>
    <message>
        <source>Kennard-Stone</source>
        <translation>Kennard-Stone</translation>
    </message>
    <message>
        <source>SPXY Partition</source>
        <translation>SPXY 划分</translation>
    </message>
    <message>
        <source>PCA-Score Kennard-Stone</source>
        <translation>PCA 得分 Kennard-Stone</translation>
    </message>
    <message>
        <source>Random Partition</source>
        <translation>随机划分</translation>
    </message>
    <message>
        <source>Y Uniform Sample Partition</source>
        <translation>Y 均匀样本划分</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Reduce Average</source>
        <translation>降维平均</translation>
    </message>
    <message>
        <source>Interpolation</source>
        <translation>插值</translation>
    </message>
    <message>
        <source>Data Transpose</source>
        <translation>数据转置</translation>
    </message>
    <message>
        <source>Add Noise</source>
        <translation>添加噪声</translation>
    </message>
    <message>
        <source>Sample Normalization</source>
        <translation>样本归一化</translation>
    </message>
    <message>
        <source>Variable Scaling.</source>
        <translation>变量缩放。</translation>
    </message>
    <message>
        <source>SNV Transformation</source>
        <translation>SNV 变换</translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation>分位数</translation>
    </message>
    <message>
        <source>Moving Average for Smoothing.</source>
        <translation>移动平均平滑。</translation>
    </message>
    <message>
        <source>Gaussian Filter for Smoothing.</source>
        <translation>高斯滤波平滑。</translation>
    </message>
    <message>
        <source>Median Filter Method for Smoothing.</source>
        <translation>中值滤波平滑方法。</translation>
    </message>
    <message>
        <source>Savitzky Golay Method for Smoothing</source>
        <translation>Savitzky Golay 平滑方法</translation>
    </message>
    <message>
        <source>Penalized Least Squares</source>
        <translation>惩罚最小二乘</translation>
    </message>
    <message>
        <source>Gap Method for Derivative</source>
        <translation>Gap 求导方法</translation>
    </message>
    <message>
        <source>Gap-Seg Method for Derivative</source>
        <translation>Gap-Seg 求导方法</translation>
    </message>
    <message>
        <source>Savitzky-Golay Method for Derivative</source>
        <translation>Savitzky-Golay 求导方法</translation>
    </message>
    <message>
        <source>Direct Difference Method for Derivative</source>
        <translation>直接差分求导方法</translation>
    </message>
    <message>
        <source>airPLS Method for Baseline Correction</source>
        <translation>airPLS 基线校正方法</translation>
    </message>
    <message>
        <source>Linear Offset Method for Baseline Correction</source>
        <translation>线性偏移基线校正方法</translation>
    </message>
    <message>
        <source>COW (Correlation Optimized Warping) Method for Alignment</source>
        <translation>COW（相关优化翘曲）对齐方法</translation>
    </message>
    <message>
        <source>MSC</source>
        <translation>MSC</translation>
    </message>
    <message>
        <source>OSC</source>
        <translation>OSC</translation>
    </message>
    <message>
        <source>De-trending.</source>
        <translation>去趋势。</translation>
    </message>
    <message>
        <source>Calculation (Sample/Variable)</source>
        <translation>计算(样本/变量)</translation>
    </message>
    <message>
        <source>Manual Operation for Alignment</source>
        <translation>手动对齐操作</translation>
    </message>
    <message>
        <source>COW with Manual Operation</source>
        <translation>手动操作的 COW</translation>
    </message>
    <message>
        <source>Manual Operation for Baseline Correction</source>
        <translation>手动基线校正操作</translation>
    </message>
    <message>
        <source>airPLS with Manual Operation for Baseline Correction</source>
        <translation>手动操作的 airPLS 基线校正</translation>
    </message>
    <message>
        <source>PCA</source>
        <translation>PCA</translation>
    </message>
    <message>
        <source>PCA-MD</source>
        <translation>PCA-MD</translation>
    </message>
    <message>
        <source>PCR</source>
        <translation>PCR</translation>
    </message>
    <message>
        <source>PLS</source>
        <translation>PLS</translation>
    </message>
    <message>
        <source>PLS-DA</source>
        <translation>PLS-DA</translation>
    </message>
    <message>
        <source>PLS2-DA</source>
        <translation>PLS2-DA</translation>
    </message>
    <message>
        <source>O-PLS</source>
        <translation>O-PLS</translation>
    </message>
    <message>
        <source>O-PLS-DA</source>
        <translation>O-PLS-DA</translation>
    </message>
    <message>
        <source>PLS2</source>
        <translation>PLS2</translation>
    </message>
    <message>
        <source>MLR</source>
        <translation>MLR</translation>
    </message>
    <message>
        <source>KNN</source>
        <translation>KNN</translation>
    </message>
    <message>
        <source>SVC</source>
        <translation>SVC</translation>
    </message>
    <message>
        <source>SVR</source>
        <translation>SVR</translation>
    </message>
    <message>
        <source>K-means</source>
        <translation>K-means</translation>
    </message>
    <message>
        <source>HCA</source>
        <translation>HCA</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation>计算失败</translation>
    </message>
</context>
<context>
    <name>MethodsNodeProject</name>
    <message>
        <source>Methods Selection</source>
        <translation>方法选择</translation>
    </message>
    <message>
        <source>Methods Selection for Data Pre-processing.</source>
        <translation>数据预处理方法选择</translation>
    </message>
    <message>
        <source>Variable Selection</source>
        <translation>变量选择</translation>
    </message>
    <message>
        <source>UVE Methods</source>
        <translation>UVE 方法</translation>
    </message>
    <message>
        <source>MC-UVE Methods</source>
        <translation>MC-UVE 方法</translation>
    </message>
</context>
<context>
    <name>ModelApplyLaunchers</name>
    <message>
        <source>Validation and Prediction</source>
        <translation>验证与预测</translation>
    </message>
    <message>
        <source>Model Transfer</source>
        <translation>模型传递</translation>
    </message>
    <message>
        <source>Validation for Regression Model</source>
        <translation>回归模型验证</translation>
    </message>
    <message>
        <source>Validation for Classification Model</source>
        <translation>分类模型验证</translation>
    </message>
    <message>
        <source>Prediction unknown sample with Regression Model</source>
        <translation>用回归模型预测未知样本</translation>
    </message>
    <message>
        <source>Prediction unknown sample with Classification Model</source>
        <translation>用分类模型预测未知样本</translation>
    </message>
    <message>
        <source>Prediction unknown sample with Exploratory Model</source>
        <translation>用探索性模型预测未知样本</translation>
    </message>
    <message>
        <source>PDS Method for Model Transfer</source>
        <translation>PDS 模型传递方法</translation>
    </message>
    <message>
        <source>CCA Method for Model Transfer</source>
        <translation>CCA 模型传递方法</translation>
    </message>
    <message>
        <source>SB Method for Model Transfer</source>
        <translation>SB 模型传递方法</translation>
    </message>
    <message>
        <source>TR Method for Model Update</source>
        <translation>TR 模型更新方法</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation>计算失败</translation>
    </message>
</context>
<context>
    <name>ModelBaseDialog</name>
    <message>
        <source>Data Selection</source>
        <translation>数据选择</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Dependent Variable y</source>
        <translation>因变量 y</translation>
    </message>
    <message>
        <source>PLS Method for Modeling</source>
        <translation>PLS 建模方法</translation>
    </message>
    <message>
        <source>Maximum Number of LVs</source>
        <translation>最大潜变量数</translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation>中心化方法</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>均值</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位数</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation>缩放方法</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Square Standard Deviation</source>
        <translation>标准差平方根</translation>
    </message>
    <message>
        <source>Interquartile Range(IQR)</source>
        <translation>四分位距(IQR)</translation>
    </message>
    <message>
        <source>Data Selection and Pre-processing</source>
        <translation>数据选择与预处理</translation>
    </message>
    <message>
        <source>Cross-validation</source>
        <translation>交叉验证</translation>
    </message>
    <message>
        <source>MCCV(Monte Carlo Cross-validation)</source>
        <translation>MCCV(蒙特卡罗交叉验证)</translation>
    </message>
    <message>
        <source>Test Set</source>
        <translation>测试集</translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation>交叉验证方法</translation>
    </message>
    <message>
        <source>Validation Set</source>
        <translation>验证集</translation>
    </message>
    <message>
        <source>Prediction Set</source>
        <translation>预测集</translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation>默认参数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Data Size is not Larger enough for Modeling.</source>
        <translation>数据量不足以建模。</translation>
    </message>
    <message>
        <source>Please Select Data First for Modeling.</source>
        <translation>请先选择建模数据。</translation>
    </message>
    <message>
        <source>No Matching of Datasets for Training and Validation.</source>
        <translation>训练集与验证集的数据不匹配。</translation>
    </message>
    <message>
        <source>No Matching of Datasets for Training and Prediction.</source>
        <translation>训练集与预测集的数据不匹配。</translation>
    </message>
    <message>
        <source>Please Select Dependent Variable y First.</source>
        <translation>请先选择因变量 y。</translation>
    </message>
    <message>
        <source>Please Check the Sample Table for Cross-validation.</source>
        <translation>请检查交叉验证的样本表。</translation>
    </message>
</context>
<context>
    <name>ModelDlg_HCA</name>
    <message>
        <source>Single Linkage</source>
        <translation>最短距离法</translation>
    </message>
    <message>
        <source>Complete Linkage</source>
        <translation>最长距离法</translation>
    </message>
    <message>
        <source>Average Linkage</source>
        <translation>平均连接法</translation>
    </message>
    <message>
        <source>Median Linkage</source>
        <translation>中间距离法</translation>
    </message>
    <message>
        <source>Ward Linkage</source>
        <translation>Ward 离差平方和法</translation>
    </message>
    <message>
        <source>P Value</source>
        <translation>P 值</translation>
    </message>
    <message>
        <source>Clustering Methods</source>
        <translation>聚类方法</translation>
    </message>
    <message>
        <source>Distance Measure</source>
        <translation>距离度量</translation>
    </message>
    <message>
        <source>HCA Parameters Setting.</source>
        <translation>HCA 参数设置</translation>
    </message>
    <message>
        <source>HCA Method for Exploratory Analysis</source>
        <translation>HCA 探索性分析方法</translation>
    </message>
</context>
<context>
    <name>ModelDlg_KMeans</name>
    <message>
        <source>K-means Parameters Setting.</source>
        <translation>K-means 参数设置</translation>
    </message>
    <message>
        <source>Class Number of Clustering.</source>
        <translation>聚类类别数</translation>
    </message>
    <message>
        <source>Distance Measure</source>
        <translation>距离度量</translation>
    </message>
    <message>
        <source>P Value</source>
        <translation>P 值</translation>
    </message>
    <message>
        <source>Over Clustering.</source>
        <translation>过度聚类系数</translation>
    </message>
    <message>
        <source>Allow Empty Clusters</source>
        <translation>允许空类</translation>
    </message>
    <message>
        <source>Initial Values Optimization</source>
        <translation>初始值优化</translation>
    </message>
    <message>
        <source>Running Times</source>
        <translation>运行次数</translation>
    </message>
    <message>
        <source>Percentage(%)</source>
        <translation>百分比(%)</translation>
    </message>
    <message>
        <source>Initial Clustering Samples</source>
        <translation>初始聚类样本</translation>
    </message>
    <message>
        <source>Class No.</source>
        <translation>类别号</translation>
    </message>
    <message>
        <source>Initial Samples</source>
        <translation>初始样本</translation>
    </message>
    <message>
        <source>Selected Samples</source>
        <translation>选择样本</translation>
    </message>
    <message>
        <source>Maximum Number of Iteration</source>
        <translation>最大迭代次数</translation>
    </message>
    <message>
        <source>K-means Method for Exploratory Analysis</source>
        <translation>K-means 探索性分析方法</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Percentage * Samples must be greater than 2</source>
        <translation>百分比 × 样本数必须大于 2</translation>
    </message>
    <message>
        <source>Over Clustering * Class Number of Clustering must be less than Samples</source>
        <translation>过聚类系数 × 聚类类别数必须小于样本数</translation>
    </message>
    <message>
        <source>Please Check the Table of Initial Clustering Samples.</source>
        <translation>请检查初始聚类样本表。</translation>
    </message>
</context>
<context>
    <name>ModelDlg_KNN</name>
    <message>
        <source>P Value</source>
        <translation>P 值</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Reciprocal of Distance</source>
        <translation>距离的倒数</translation>
    </message>
    <message>
        <source>Reciprocal of Sample Number</source>
        <translation>样本数的倒数</translation>
    </message>
    <message>
        <source>Maximum Number of K Value</source>
        <translation>K 值的最大数</translation>
    </message>
    <message>
        <source>Distance Measure</source>
        <translation>距离度量</translation>
    </message>
    <message>
        <source>Distance Weights</source>
        <translation>距离权重</translation>
    </message>
    <message>
        <source>Sample Weights</source>
        <translation>样本权重</translation>
    </message>
    <message>
        <source>KNN Parameters Setting.</source>
        <translation>KNN 参数设置</translation>
    </message>
    <message>
        <source>KNN Method for Classification</source>
        <translation>KNN 分类方法</translation>
    </message>
</context>
<context>
    <name>ModelDlg_MLR</name>
    <message>
        <source>with Intercept</source>
        <translation>含截距</translation>
    </message>
    <message>
        <source>Dependent Variable y Selection</source>
        <translation>因变量 y 选择</translation>
    </message>
    <message>
        <source>MLR Method for Regression</source>
        <translation>MLR 回归方法</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Please Select Dependent Variable y First.</source>
        <translation>请先选择因变量 y。</translation>
    </message>
    <message>
        <source>The Number of Variables must be less than the Number of Samples in each Cross-validation Running.</source>
        <translation>每次交叉验证运行中，变量数必须小于样本数。</translation>
    </message>
</context>
<context>
    <name>ModelDlg_OPLS</name>
    <message>
        <source>O-PLS Method for Regression</source>
        <translation>O-PLS 回归方法</translation>
    </message>
</context>
<context>
    <name>ModelDlg_OPLSDA</name>
    <message>
        <source>O-PLS-DA Method for Classification</source>
        <translation>O-PLS-DA 分类方法</translation>
    </message>
</context>
<context>
    <name>ModelDlg_PCA</name>
    <message>
        <source>PCA Method for Exploratory Analysis</source>
        <translation>PCA 探索性分析方法</translation>
    </message>
</context>
<context>
    <name>ModelDlg_PCAMD</name>
    <message>
        <source>PCA-MD Method for Classification</source>
        <translation>PCA-MD 分类方法</translation>
    </message>
</context>
<context>
    <name>ModelDlg_PCR</name>
    <message>
        <source>PCR Method for Regression</source>
        <translation>PCR 回归方法</translation>
    </message>
</context>
<context>
    <name>ModelDlg_PLS</name>
    <message>
        <source>PLS Method for Regression</source>
        <translation>PLS 回归方法</translation>
    </message>
</context>
<context>
    <name>ModelDlg_PLS2</name>
    <message>
        <source>Dependent Variable y Selection</source>
        <translation>因变量 y 选择</translation>
    </message>
    <message>
        <source>PLS2 Method for Regression</source>
        <translation>PLS2 回归方法</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Please Check Data Length of Dependent Variable y.</source>
        <translation>请检查因变量 y 的个数。</translation>
    </message>
</context>
<context>
    <name>ModelDlg_PLS2DA</name>
    <message>
        <source>PLS2DA Method for Classification</source>
        <translation>PLS2DA 分类方法</translation>
    </message>
</context>
<context>
    <name>ModelDlg_PLSDA</name>
    <message>
        <source>PLS-DA Method for Classification</source>
        <translation>PLS-DA 分类方法</translation>
    </message>
</context>
<context>
    <name>ModelDlg_SVM</name>
    <message>
        <source>SVR Method for Regression</source>
        <translation>SVR 回归方法</translation>
    </message>
    <message>
        <source>SVC for Classification</source>
        <translation>SVC 分类</translation>
    </message>
    <message>
        <source>SVR Parameters Setting.</source>
        <translation>SVR 参数设置</translation>
    </message>
    <message>
        <source>SVC Parameters Setting.</source>
        <translation>SVC 参数设置</translation>
    </message>
</context>
<context>
    <name>ModelHCAPropertyDlg</name>
    <message>
        <source>Single Linkage</source>
        <translation>最短距离法</translation>
    </message>
    <message>
        <source>Complete Linkage</source>
        <translation>最长距离法</translation>
    </message>
    <message>
        <source>Average Linkage</source>
        <translation>平均连接法</translation>
    </message>
    <message>
        <source>Median Linkage</source>
        <translation>中间距离法</translation>
    </message>
    <message>
        <source>Ward Linkage</source>
        <translation>Ward 离差平方和法</translation>
    </message>
    <message>
        <source>Linkage Methods</source>
        <translation>连接方法</translation>
    </message>
    <message>
        <source>Distance Measure</source>
        <translation>距离度量</translation>
    </message>
    <message>
        <source>P Value</source>
        <translation>P 值</translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation>中心化方法</translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation>缩放方法</translation>
    </message>
</context>
<context>
    <name>ModelKMeansPropertyDlg</name>
    <message>
        <source>Centering Methods</source>
        <translation>中心化方法</translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation>缩放方法</translation>
    </message>
    <message>
        <source>Distance Measure</source>
        <translation>距离度量</translation>
    </message>
    <message>
        <source>Distance Type</source>
        <translation>距离参数</translation>
    </message>
    <message>
        <source>K Class</source>
        <translation>类别数 K</translation>
    </message>
    <message>
        <source>Maximum Number of Iteration</source>
        <translation>最大迭代次数</translation>
    </message>
    <message>
        <source>Over Clustering.</source>
        <translation>过度聚类系数</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Running Times</source>
        <translation>运行次数</translation>
    </message>
    <message>
        <source>Allow Empty Clusters</source>
        <translation>允许空类</translation>
    </message>
    <message>
        <source>Initial Values Optimization</source>
        <translation>初始值优化</translation>
    </message>
    <message>
        <source>Initial Centroid Guess</source>
        <translation>初始质心猜测</translation>
    </message>
</context>
<context>
    <name>ModelKNNPropertyDlg</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Reciprocal of Distance</source>
        <translation>距离的倒数</translation>
    </message>
    <message>
        <source>Reciprocal of Sample Number</source>
        <translation>样本数的倒数</translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation>交叉验证方法</translation>
    </message>
    <message>
        <source>K-fold</source>
        <translation>K 折</translation>
    </message>
    <message>
        <source>Distance Measure</source>
        <translation>距离度量</translation>
    </message>
    <message>
        <source>Distance Type</source>
        <translation>距离参数</translation>
    </message>
    <message>
        <source>Maximum Number of K Value</source>
        <translation>K 值的最大数</translation>
    </message>
    <message>
        <source>Distance Weights</source>
        <translation>距离权重</translation>
    </message>
    <message>
        <source>Sample Weights</source>
        <translation>样本权重</translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation>中心化方法</translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation>缩放方法</translation>
    </message>
</context>
<context>
    <name>ModelLatentPanelBase</name>
    <message>
        <source>K-fold</source>
        <translation>K 折</translation>
    </message>
    <message>
        <source>Maximum Number of PCs</source>
        <translation>最大主成分数</translation>
    </message>
    <message>
        <source>Starting Sample</source>
        <translation>起始样本</translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation>交叉验证方法</translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation>中心化方法</translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation>缩放方法</translation>
    </message>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
</context>
<context>
    <name>ModelMLRPropertyDlg</name>
    <message>
        <source>with Intercept</source>
        <translation>含截距</translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation>交叉验证方法</translation>
    </message>
    <message>
        <source>K-fold</source>
        <translation>K 折</translation>
    </message>
</context>
<context>
    <name>ModelModifyDialog</name>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Modify Model using New Samples and/or Variables</source>
        <translation>使用新样本和/或变量修改模型</translation>
    </message>
    <message>
        <source>Data Change</source>
        <translation>数据更改</translation>
    </message>
    <message>
        <source>Modeling Methods Change</source>
        <translation>建模方法更改</translation>
    </message>
    <message>
        <source>Replace the Original Model</source>
        <translation>替换原模型</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Dependent Variable y Selection</source>
        <translation>因变量 y 选择</translation>
    </message>
    <message>
        <source>(The First y (y1) will be Applied for Variable Selection or OSC Pre-treatment etc., if Involved.)</source>
        <translation>（如涉及波段选择或 OSC 预处理等，将使用第一个 y (y1)。）</translation>
    </message>
    <message>
        <source>using Marked or UnMarked Data</source>
        <translation>使用标记或未标记数据</translation>
    </message>
    <message>
        <source>using New Data</source>
        <translation>使用新数据</translation>
    </message>
    <message>
        <source>Data Selection</source>
        <translation>数据选择</translation>
    </message>
    <message>
        <source>Marked or Unmarked Sample/Variable Selection</source>
        <translation>标记或未标记样本/变量选择</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>样本</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>已标记</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>未标记</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Training Set Selection</source>
        <translation>训练集选择</translation>
    </message>
    <message>
        <source>Validation Set Selection</source>
        <translation>验证集选择</translation>
    </message>
    <message>
        <source>Prediction Set Selection</source>
        <translation>预测集选择</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Data Length of Row and Column must be both Larger than 2.</source>
        <translation>数据的行数和列数都必须大于 2。</translation>
    </message>
    <message>
        <source>Data Length of Row and Column must be both Larger than 1.</source>
        <translation>数据的行数和列数都必须大于 1。</translation>
    </message>
    <message>
        <source>Column Length not Matched.</source>
        <translation>列数不匹配。</translation>
    </message>
    <message>
        <source>%1 holds custom cross-validation segments, which cannot be rebuilt for %2 samples; choose another kind of cross-validation for it.</source>
        <translation>%1 使用自定义交叉验证分组，无法为 %2 个样本重建；请为其选择其他交叉验证方式。</translation>
    </message>
    <message>
        <source>Please Select Dependent Variable y First.</source>
        <translation>请先选择因变量 y。</translation>
    </message>
    <message>
        <source>Please Check Data Length of Dependent Variable y.</source>
        <translation>请检查因变量 y 的个数。</translation>
    </message>
    <message>
        <source>The Traning Set cannot be Empty.</source>
        <translation>训练集不能为空。</translation>
    </message>
    <message>
        <source>Data Size for Training and Validation not Matched!</source>
        <translation>训练集与验证集的数据尺寸不匹配！</translation>
    </message>
    <message>
        <source>Data Size for Training and Prediction not Matched!</source>
        <translation>训练集与预测集的数据尺寸不匹配！</translation>
    </message>
    <message>
        <source>The Number of Samples must be Larger than the Number of Variables.</source>
        <translation>样本数必须大于变量数。</translation>
    </message>
    <message>
        <source>Modeling in Failure.</source>
        <translation>建模失败。</translation>
    </message>
    <message>
        <source>The run ended without a new model; nothing was added to the project.</source>
        <translation>运行结束但未生成新模型；项目中未添加任何内容。</translation>
    </message>
    <message>
        <source>The training data went through every method of the list already: there is nothing to run.</source>
        <translation>训练数据已经过列表中的全部方法：没有需要运行的内容。</translation>
    </message>
    <message>
        <source>The methods cannot be copied.</source>
        <translation>无法复制这些方法。</translation>
    </message>
    <message>
        <source>The training data are the data of the model &quot;%1&quot;, which went through %2 before its fit and cannot be taken back to before them. Keep these methods, as they are, first among the methods, or train on the data the model was made from.</source>
        <translation>训练数据是模型“%1”的数据，其在拟合前已经过 %2，无法还原到这些方法之前。请保持这些方法不变并排在方法列表最前，或使用建立该模型的原始数据训练。</translation>
    </message>
    <message>
        <source>The methods that made the model&apos;s data cannot be copied.</source>
        <translation>无法复制生成该模型数据的方法。</translation>
    </message>
</context>
<context>
    <name>ModelPCAPropertyDlg</name>
    <message>
        <source>SVD Method</source>
        <translation>SVD 方法</translation>
    </message>
    <message>
        <source>NIPALS Method</source>
        <translation>NIPALS 方法</translation>
    </message>
</context>
<context>
    <name>ModelPCBasicPropertyDlg</name>
    <message>
        <source>SVD Method</source>
        <translation>SVD 方法</translation>
    </message>
    <message>
        <source>NIPALS Method</source>
        <translation>NIPALS 方法</translation>
    </message>
</context>
<context>
    <name>ModelPLSBasicPropertyDlg</name>
    <message>
        <source>SIMPLS Method</source>
        <translation>SIMPLS 方法</translation>
    </message>
    <message>
        <source>NIPALS Method</source>
        <translation>NIPALS 方法</translation>
    </message>
    <message>
        <source>KPLS</source>
        <translation>核 PLS</translation>
    </message>
    <message>
        <source>O-PLS</source>
        <translation>O-PLS</translation>
    </message>
</context>
<context>
    <name>ModelParaChoices</name>
    <message>
        <source>Leav-one-out(LOO)</source>
        <translation>留一法(LOO)</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Systematic Selection(Mode 112233)</source>
        <translation>系统选择(模式 112233)</translation>
    </message>
    <message>
        <source>Systematic Selection(Mode 123123 )</source>
        <translation>系统选择(模式 123123)</translation>
    </message>
    <message>
        <source>Systematic Selection(Mode 123123)</source>
        <translation>系统选择(模式 123123)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始顺序</translation>
    </message>
    <message>
        <source>Sorted</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>均值</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位数</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Square Standard Deviation</source>
        <translation>标准差平方根</translation>
    </message>
    <message>
        <source>Interquartile Range(IQR)</source>
        <translation>四分位距(IQR)</translation>
    </message>
    <message>
        <source>Euclidean Distance</source>
        <translation>欧氏距离</translation>
    </message>
    <message>
        <source>Squared Euclidean</source>
        <translation>欧氏距离平方</translation>
    </message>
    <message>
        <source>Standardized Euclidean</source>
        <translation>标准化欧氏距离</translation>
    </message>
    <message>
        <source>Mahalanobis</source>
        <translation>马氏距离</translation>
    </message>
    <message>
        <source>City Block</source>
        <translation>城市街区距离</translation>
    </message>
    <message>
        <source>Kowalski</source>
        <translation>Kowalski 距离</translation>
    </message>
    <message>
        <source>Chebychev</source>
        <translation>切比雪夫距离</translation>
    </message>
    <message>
        <source>Absolute Cosine(c)</source>
        <translation>绝对余弦(c)</translation>
    </message>
    <message>
        <source>Absolute Cosine(1-|c|)</source>
        <translation>绝对余弦(1-|c|)</translation>
    </message>
    <message>
        <source>Correlation Coefficient(r)</source>
        <translation>相关系数(r)</translation>
    </message>
    <message>
        <source>Absolute Correlation Coefficient(1-|r|)</source>
        <translation>绝对相关系数(1-|r|)</translation>
    </message>
    <message>
        <source>Hamming.</source>
        <translation>汉明距离</translation>
    </message>
    <message>
        <source>Jaccard Coefficient</source>
        <translation>Jaccard 系数</translation>
    </message>
    <message>
        <source>Spearman Rank Correlation</source>
        <translation>Spearman 秩相关</translation>
    </message>
    <message>
        <source>Kendall&apos;s tau Correlation</source>
        <translation>Kendall tau 相关</translation>
    </message>
    <message>
        <source>Bray Curtis</source>
        <translation>Bray-Curtis 距离</translation>
    </message>
    <message>
        <source>True</source>
        <translation>是</translation>
    </message>
    <message>
        <source>False</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>ModelParameterBaseDlg</name>
    <message>
        <source>PLS Method for Modeling</source>
        <translation>PLS 建模方法</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Cross-validation</source>
        <translation>交叉验证</translation>
    </message>
    <message>
        <source>MCCV(Monte Carlo Cross-validation)</source>
        <translation>MCCV(蒙特卡罗交叉验证)</translation>
    </message>
    <message>
        <source>Test Set</source>
        <translation>测试集</translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation>交叉验证方法</translation>
    </message>
    <message>
        <source>Maximum Number of LVs</source>
        <translation>最大潜变量数</translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation>默认参数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Please Check the Sample Table for Cross-validation.</source>
        <translation>请检查交叉验证的样本表。</translation>
    </message>
    <message>
        <source>Are you sure you want to change the parameters? if so the pretreat methods and parameters recommended will be cleared, and the results of subsequent steps will be cleared also.</source>
        <translation>确定要修改参数吗？如果修改，推荐的预处理方法和参数将被清除，后续步骤的结果也将被清除。</translation>
    </message>
    <message>
        <source>Are you sure you want to change the parameters? if so the results of subsequent steps will be cleared.</source>
        <translation>确定要修改参数吗？如果修改，后续步骤的结果将被清除。</translation>
    </message>
    <message>
        <source>Are you sure you want to change the parameters? if so the pretreat methods and parameters recommended will be cleared.</source>
        <translation>确定要修改参数吗？如果修改，推荐的预处理方法和参数将被清除。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>ModelParameterDlg_PCA</name>
    <message>
        <source>PCA Method for Exploratory Analysis</source>
        <translation>PCA 探索性分析方法</translation>
    </message>
</context>
<context>
    <name>ModelParameterDlg_PCAMD</name>
    <message>
        <source>PCA-MD Method for Classification</source>
        <translation>PCA-MD 分类方法</translation>
    </message>
</context>
<context>
    <name>ModelParameterDlg_PCR</name>
    <message>
        <source>PCR Method for Regression</source>
        <translation>PCR 回归方法</translation>
    </message>
</context>
<context>
    <name>ModelParameterDlg_PLS</name>
    <message>
        <source>PLS Method for Regression</source>
        <translation>PLS 回归方法</translation>
    </message>
</context>
<context>
    <name>ModelParameterDlg_PLS2</name>
    <message>
        <source>PLS2 Method for Regression</source>
        <translation>PLS2 回归方法</translation>
    </message>
</context>
<context>
    <name>ModelParameterDlg_PLS2DA</name>
    <message>
        <source>PLS2DA Method for Classification</source>
        <translation>PLS2DA 分类方法</translation>
    </message>
</context>
<context>
    <name>ModelParameterDlg_PLSDA</name>
    <message>
        <source>PLS-DA Method for Classification</source>
        <translation>PLS-DA 分类方法</translation>
    </message>
</context>
<context>
    <name>ModelParameterDlg_SVM</name>
    <message>
        <source>SVR Method for Regression</source>
        <translation>SVR 回归方法</translation>
    </message>
    <message>
        <source>SVC for Classification</source>
        <translation>SVC 分类</translation>
    </message>
    <message>
        <source>SVR Parameters Setting.</source>
        <translation>SVR 参数设置</translation>
    </message>
    <message>
        <source>SVC Parameters Setting.</source>
        <translation>SVC 参数设置</translation>
    </message>
</context>
<context>
    <name>ModelPropertyDlgBase</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
</context>
<context>
    <name>ModelSVCPropertyDlg</name>
    <message>
        <source>C-SVC</source>
        <translation>C-SVC</translation>
    </message>
    <message>
        <source>nu_SVC</source>
        <translation>nu-SVC</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>多项式</translation>
    </message>
    <message>
        <source>Radial Basis Function</source>
        <translation>径向基函数</translation>
    </message>
    <message>
        <source>Sigmoid</source>
        <translation>Sigmoid</translation>
    </message>
    <message>
        <source>SVM Type</source>
        <translation>SVM 类型</translation>
    </message>
    <message>
        <source>Kernel Function</source>
        <translation>核函数</translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation>交叉验证方法</translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation>中心化方法</translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation>缩放方法</translation>
    </message>
    <message>
        <source>K-fold</source>
        <translation>K 折</translation>
    </message>
</context>
<context>
    <name>ModelSVRPropertyDlg</name>
    <message>
        <source>Epsilon-SVR</source>
        <translation>Epsilon-SVR</translation>
    </message>
    <message>
        <source>nu-SVR</source>
        <translation>nu-SVR</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>多项式</translation>
    </message>
    <message>
        <source>Radial Basis Function</source>
        <translation>径向基函数</translation>
    </message>
    <message>
        <source>Sigmoid</source>
        <translation>Sigmoid</translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation>交叉验证方法</translation>
    </message>
    <message>
        <source>Dependent Variable y in Order</source>
        <translation>因变量 y 的顺序</translation>
    </message>
    <message>
        <source>K-fold</source>
        <translation>K 折</translation>
    </message>
    <message>
        <source>Starting Sample</source>
        <translation>起始样本</translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation>中心化方法</translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation>缩放方法</translation>
    </message>
    <message>
        <source>SVM Type</source>
        <translation>SVM 类型</translation>
    </message>
    <message>
        <source>Kernel Function</source>
        <translation>核函数</translation>
    </message>
    <message>
        <source>P Value</source>
        <translation>P 值</translation>
    </message>
    <message>
        <source>nu-SVM</source>
        <translation>nu-SVM</translation>
    </message>
    <message>
        <source>Gamma Value</source>
        <translation>γ 值</translation>
    </message>
    <message>
        <source>Degree of  Kernel Polynomial</source>
        <translation>多项式核的次数</translation>
    </message>
    <message>
        <source>C Value</source>
        <translation>C 值</translation>
    </message>
</context>
<context>
    <name>ModelTransferBaseDialog</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Master Selection</source>
        <translation>主机数据选择</translation>
    </message>
    <message>
        <source>Slave Selection</source>
        <translation>从机数据选择</translation>
    </message>
    <message>
        <source>Model Selection</source>
        <translation>模型选择</translation>
    </message>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Dependent Variable y</source>
        <translation>因变量 y</translation>
    </message>
    <message>
        <source>Data Selection and Parameter Setting</source>
        <translation>数据选择与参数设置</translation>
    </message>
    <message>
        <source>Data Selection</source>
        <translation>数据选择</translation>
    </message>
    <message>
        <source>Validation Set</source>
        <translation>验证集</translation>
    </message>
    <message>
        <source>Prediction Set</source>
        <translation>预测集</translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation>默认参数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Data Size is not Larger enough for Modeling.</source>
        <translation>数据量不足以建模。</translation>
    </message>
    <message>
        <source>Please Select Data First for Modeling.</source>
        <translation>请先选择建模数据。</translation>
    </message>
    <message>
        <source>No Matching of Datasets for Training and Validation.</source>
        <translation>训练集与验证集的数据不匹配。</translation>
    </message>
    <message>
        <source>No Matching of Datasets for Training and Prediction.</source>
        <translation>训练集与预测集的数据不匹配。</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Please Select Model First.</source>
        <translation>请先选择模型。</translation>
    </message>
    <message>
        <source>No Matching of Datasets for Slave and Model.</source>
        <translation>从机数据与模型不匹配。</translation>
    </message>
    <message>
        <source>Validation Set has not Y :</source>
        <translation>验证集中没有 Y：</translation>
    </message>
    <message>
        <source>Please Select the Master Data First.</source>
        <translation>请先选择主机数据。</translation>
    </message>
    <message>
        <source>No Matching of Datasets for Master and Slave.</source>
        <translation>主机与从机的数据不匹配。</translation>
    </message>
    <message>
        <source>The model&apos;s data were made by no recorded method: the samples are taken as they are.</source>
        <translation>模型数据的生成未记录任何方法：样本按原样使用。</translation>
    </message>
    <message>
        <source>Methods applied to the samples before the model: %1.</source>
        <translation>样本在应用模型前经过的方法：%1。</translation>
    </message>
    <message>
        <source>The data already record %1: not applied again.</source>
        <translation>数据已记录 %1：不再重复应用。</translation>
    </message>
    <message>
        <source>The slave set is another instrument&apos;s: only how it was made is checked; the transfer maps its variables.</source>
        <translation>从机数据集来自另一台仪器：仅核对其生成方式；其变量由模型传递映射。</translation>
    </message>
    <message>
        <source>The model&apos;s data were made with %1, which cannot be repeated on other samples.</source>
        <translation>模型数据经 %1 生成，该方法无法在其他样本上重复。</translation>
    </message>
</context>
<context>
    <name>ModelTransfer_CCA_Dialog</name>
    <message>
        <source>CCA Method for Model Transfer</source>
        <translation>CCA 模型传递方法</translation>
    </message>
</context>
<context>
    <name>ModelTransfer_PDS_Dialog</name>
    <message>
        <source>PDS Method for Model Transfer</source>
        <translation>PDS 模型传递方法</translation>
    </message>
    <message>
        <source>Background Correction</source>
        <translation>背景校正</translation>
    </message>
    <message>
        <source>Number of LVs</source>
        <translation>潜变量数</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
</context>
<context>
    <name>ModelTransfer_SB_Dialog</name>
    <message>
        <source>Slave Matrix has real Y.</source>
        <translation>从机矩阵含真实 Y 值。</translation>
    </message>
    <message>
        <source>SB Method for Model Transfer</source>
        <translation>SB 模型传递方法</translation>
    </message>
    <message>
        <source>Please Select Data First for Modeling.</source>
        <translation>请先选择建模数据。</translation>
    </message>
    <message>
        <source>Slave Set has not Y :</source>
        <translation>从机数据集不含 Y：</translation>
    </message>
</context>
<context>
    <name>ModelUpdate_TR_Dialog</name>
    <message>
        <source>Number of LVs</source>
        <translation>潜变量数</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <source>Weight of Transfer Samples</source>
        <translation>传递样本权重</translation>
    </message>
    <message>
        <source>TR Method for Model Update</source>
        <translation>TR 模型更新方法</translation>
    </message>
</context>
<context>
    <name>ModelingBaseTabWidget</name>
    <message>
        <source>Target Name</source>
        <translation>目标名称</translation>
    </message>
</context>
<context>
    <name>ModelingTabWidget_OPLS</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>ModelingTabWidget_OPLSDA</name>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Modeling</source>
        <translation>建模</translation>
    </message>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>ModelingTabWidget_PCAMD</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>ModelingTabWidget_PCR</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>ModelingTabWidget_PLS</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>ModelingTabWidget_PLS2</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>ModelingTabWidget_PLS2DA</name>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Modeling</source>
        <translation>建模</translation>
    </message>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>ModelingTabWidget_PLSDA</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>MoveAverageDlg</name>
    <message>
        <source>Moving Average for Smoothing.</source>
        <translation>移动平均平滑。</translation>
    </message>
</context>
<context>
    <name>MsgOutputPan</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>保存为文件</translation>
    </message>
    <message>
        <source>Default Parameters File (*.txt)</source>
        <translation>默认参数文件 (*.txt)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>File Opened in Failure!</source>
        <translation>文件打开失败！</translation>
    </message>
    <message>
        <source>File Saved Success.</source>
        <translation>文件保存成功。</translation>
    </message>
</context>
<context>
    <name>NodePickDlg</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>NoiseDialog</name>
    <message>
        <source>Add Noise</source>
        <translation>添加噪声</translation>
    </message>
</context>
<context>
    <name>NormalizeDlg</name>
    <message>
        <source>Sample Normalization</source>
        <translation>样本归一化</translation>
    </message>
</context>
<context>
    <name>OSCDialog</name>
    <message>
        <source>OSC</source>
        <translation>OSC</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Please Select Dependent Variable y First.</source>
        <translation>请先选择因变量 y。</translation>
    </message>
</context>
<context>
    <name>OrvaneQT</name>
    <message>
        <source>RePlot (Copies)</source>
        <translation>重绘（副本）</translation>
    </message>
    <message>
        <source>RePlot (Vectors)</source>
        <translation>重绘（向量）</translation>
    </message>
    <message>
        <source>RePlot (Matrix)</source>
        <translation>重绘（矩阵）</translation>
    </message>
    <message>
        <source>RePlot (Row Set)</source>
        <translation>重绘（行集）</translation>
    </message>
</context>
<context>
    <name>PatternSelectDlg</name>
    <message>
        <source>Project Pattern</source>
        <translation>项目模式</translation>
    </message>
    <message>
        <source>Pattern 1</source>
        <translation>模式 1</translation>
    </message>
    <message>
        <source>Pattern 2</source>
        <translation>模式 2</translation>
    </message>
    <message>
        <source>Pattern 3</source>
        <translation>模式 3</translation>
    </message>
    <message>
        <source>Pattern 4</source>
        <translation>模式 4</translation>
    </message>
    <message>
        <source>Pattern 5</source>
        <translation>模式 5</translation>
    </message>
    <message>
        <source>Pattern 6</source>
        <translation>模式 6</translation>
    </message>
</context>
<context>
    <name>PlotRibbonGroups</name>
    <message>
        <source>Line</source>
        <translation>折线图</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Elipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Zoom Range</source>
        <translation>缩放范围</translation>
    </message>
    <message>
        <source>Zoom Re-set</source>
        <translation>缩放复位</translation>
    </message>
    <message>
        <source>Zoom back</source>
        <translation>缩放后退</translation>
    </message>
    <message>
        <source>Zoom forward</source>
        <translation>缩放前进</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Mark one by one</source>
        <translation>逐个标记</translation>
    </message>
    <message>
        <source>Mark with Rectangle</source>
        <translation>矩形框标记</translation>
    </message>
    <message>
        <source>Unmark with Rectangle</source>
        <translation>矩形框取消标记</translation>
    </message>
    <message>
        <source>Mark Reverse</source>
        <translation>反向标记</translation>
    </message>
    <message>
        <source>Unmark all</source>
        <translation>全部取消标记</translation>
    </message>
</context>
<context>
    <name>PlotTittlePropertyWidget</name>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>PlotTittlePropertyWidget_3D</name>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Change Style</source>
        <translation>切换边框</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
</context>
<context>
    <name>PlotTypeDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Row First</source>
        <translation>行优先</translation>
    </message>
    <message>
        <source>Column First</source>
        <translation>列优先</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>x-axis</source>
        <translation>x 轴</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>折线图</translation>
    </message>
    <message>
        <source>Scatter</source>
        <translation>散点图</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积图</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>棒状图</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>柱状图</translation>
    </message>
    <message>
        <source>3D Scatter</source>
        <translation>三维散点图</translation>
    </message>
    <message>
        <source>3D Surface</source>
        <translation>三维曲面</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
</context>
<context>
    <name>PlotTypeDlg3D</name>
    <message>
        <source>Plot Style</source>
        <translation>绘图样式</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>x-axis</source>
        <translation>x 轴</translation>
    </message>
    <message>
        <source>y-axis</source>
        <translation>y 轴</translation>
    </message>
    <message>
        <source>Dependant Variable y</source>
        <translation>因变量 y</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>External Plot</source>
        <translation>外部绘图</translation>
    </message>
    <message>
        <source>Internal Plot</source>
        <translation>内部绘图</translation>
    </message>
    <message>
        <source>Row First</source>
        <translation>行优先</translation>
    </message>
    <message>
        <source>Column First</source>
        <translation>列优先</translation>
    </message>
    <message>
        <source>3D Scatter</source>
        <translation>三维散点图</translation>
    </message>
</context>
<context>
    <name>PlotTypeDlg3DSurface</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>x-axis</source>
        <translation>x 轴</translation>
    </message>
    <message>
        <source>y-axis</source>
        <translation>y 轴</translation>
    </message>
    <message>
        <source>3D Surface</source>
        <translation>三维曲面</translation>
    </message>
</context>
<context>
    <name>PlotTypeScatterDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Row First</source>
        <translation>行优先</translation>
    </message>
    <message>
        <source>Column First</source>
        <translation>列优先</translation>
    </message>
    <message>
        <source>External Plot</source>
        <translation>外部绘图</translation>
    </message>
    <message>
        <source>Internal Plot</source>
        <translation>内部绘图</translation>
    </message>
    <message>
        <source>x-axis</source>
        <translation>x 轴</translation>
    </message>
    <message>
        <source>Dependant Variable y</source>
        <translation>因变量 y</translation>
    </message>
    <message>
        <source>Plot Style</source>
        <translation>绘图样式</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
</context>
<context>
    <name>PlsDaClassNotice</name>
    <message>
        <source>%1 classes: PLS-DA takes the classes as ordered numbers and fits one y to them, so its results hold only for classes in a natural order. PLS2-DA models each class on its own.</source>
        <translation>%1 个类别：PLS-DA 把类别当作有序数值，只拟合一个 y，因此其结果只适用于本身有自然顺序的类别。PLS2-DA 对每个类别分别建模。</translation>
    </message>
</context>
<context>
    <name>PreCalculatePropertyDlg</name>
    <message>
        <source>Target Selection</source>
        <translation>目标选择</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>样本</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表达式</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Build Calculator</source>
        <translation>构建计算器</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>示例</translation>
    </message>
</context>
<context>
    <name>PreDerivativeGapSegPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Segment Size</source>
        <translation>分段大小</translation>
    </message>
    <message>
        <source>Gap Size</source>
        <translation>间隔大小</translation>
    </message>
    <message>
        <source>Derivative Order</source>
        <translation>导数阶数</translation>
    </message>
    <message>
        <source>now nGap must be odd</source>
        <translation>此时 nGap 必须为奇数</translation>
    </message>
    <message>
        <source>now nSeg must be odd</source>
        <translation>此时 nSeg 必须为奇数</translation>
    </message>
</context>
<context>
    <name>PreSmoothingGaussiaFilterPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Window Size Synchronization</source>
        <translation>窗口大小同步</translation>
    </message>
    <message>
        <source>Left Window Size</source>
        <translation>左窗口大小</translation>
    </message>
    <message>
        <source>Right Window Size</source>
        <translation>右窗口大小</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>标准差</translation>
    </message>
</context>
<context>
    <name>PreSmoothingMoveAveragePropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Window Size Synchronization</source>
        <translation>窗口大小同步</translation>
    </message>
    <message>
        <source>Left Window Size</source>
        <translation>左窗口大小</translation>
    </message>
    <message>
        <source>Right Window Size</source>
        <translation>右窗口大小</translation>
    </message>
</context>
<context>
    <name>PreSmoothingSGPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Window Size Synchronization</source>
        <translation>窗口大小同步</translation>
    </message>
    <message>
        <source>Left Window Size</source>
        <translation>左窗口大小</translation>
    </message>
    <message>
        <source>Right Window Size</source>
        <translation>右窗口大小</translation>
    </message>
    <message>
        <source>Polynomial Order</source>
        <translation>多项式阶数</translation>
    </message>
</context>
<context>
    <name>PredictionBaseTabWidget</name>
    <message>
        <source>Target Name</source>
        <translation>目标名称</translation>
    </message>
    <message>
        <source>Original Spectra</source>
        <translation>原始谱图</translation>
    </message>
    <message>
        <source>Pretreated Spectra</source>
        <translation>预处理后光谱</translation>
    </message>
</context>
<context>
    <name>PredictionTabWidget_OPLS</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>PredictionTabWidget_OPLSDA</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>PredictionTabWidget_PCAMD</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>PredictionTabWidget_PCR</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>PredictionTabWidget_PLS</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>PredictionTabWidget_PLS2</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>PredictionTabWidget_PLS2DA</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>PredictionTabWidget_PLSDA</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>PretreatBaseDialog</name>
    <message>
        <source>Data Selection</source>
        <translation>数据选择</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Data Preview</source>
        <translation>数据预览</translation>
    </message>
    <message>
        <source>Original Data</source>
        <translation>原始数据</translation>
    </message>
    <message>
        <source>Results after Processing.</source>
        <translation>处理后的结果。</translation>
    </message>
    <message>
        <source>Parameters Setting &amp; Data Preview</source>
        <translation>参数设置与数据预览</translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation>默认参数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation>计算失败</translation>
    </message>
</context>
<context>
    <name>PretreatDefaultParametersSettingDlg</name>
    <message>
        <source>Pretreat Default Parameters Setting</source>
        <translation>预处理默认参数设置</translation>
    </message>
    <message>
        <source>Pretreat Method List</source>
        <translation>预处理方法列表</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PretreatDialog_Calculate</name>
    <message>
        <source>Parameters Setting and Data Calculation</source>
        <translation>参数设置与数据计算</translation>
    </message>
    <message>
        <source>Calculation (Sample/Variable)</source>
        <translation>计算(样本/变量)</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>新列</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>新行</translation>
    </message>
    <message>
        <source>Please Generate Suitable Expression First.</source>
        <translation>请先生成合适的表达式。</translation>
    </message>
    <message>
        <source>aborting...</source>
        <translation>计算中止……</translation>
    </message>
    <message>
        <source>The result is a %1 x %2 matrix; only a single row of %3 values can be placed in the data.</source>
        <translation>结果是 %1 x %2 的矩阵;只有含 %3 个值的单独一行才能放入数据。</translation>
    </message>
    <message>
        <source>The result is a %1 x %2 matrix; only a single column of %3 values can be placed in the data.</source>
        <translation>结果是 %1 x %2 的矩阵;只有含 %3 个值的单独一列才能放入数据。</translation>
    </message>
</context>
<context>
    <name>PretreatedCopy</name>
    <message>
        <source>Pretreated Spectra</source>
        <translation>预处理后光谱</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Pattern Info</source>
        <translation>项目信息</translation>
    </message>
    <message>
        <source>Save Changes to the Project &quot;%1&quot;?</source>
        <translation>是否保存对项目&quot;%1&quot;的更改？</translation>
    </message>
    <message>
        <source>Save Changes to the Project&quot;%1&quot;?</source>
        <translation>是否保存对项目&quot;%1&quot;的更改？</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Project File (*.nzk)</source>
        <translation>项目文件 (*.nzk)</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>File Created in Failure.</source>
        <translation>文件创建失败。</translation>
    </message>
    <message>
        <source>File Saved in Failure.</source>
        <translation>文件保存失败。</translation>
    </message>
    <message>
        <source>File Saved Success.</source>
        <translation>文件保存成功。</translation>
    </message>
    <message>
        <source>File Opened Success.</source>
        <translation>文件打开成功。</translation>
    </message>
    <message>
        <source>File Opened in Failure!</source>
        <translation>文件打开失败！</translation>
    </message>
    <message>
        <source>Invalid File Format</source>
        <translation>无效的文件格式</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>Calculate failed!</source>
        <translation>计算失败！</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Warring</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This is not a classification model</source>
        <translation>这不是分类模型</translation>
    </message>
    <message>
        <source>This is not a regression model</source>
        <translation>这不是回归模型</translation>
    </message>
    <message>
        <source>This model has not yet been completed</source>
        <translation>此模型尚未完成</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>……另有 %1 个</translation>
    </message>
    <message>
        <source>These nodes could not be read and were left out:</source>
        <translation>以下节点无法读取，已略去：</translation>
    </message>
    <message>
        <source>The file still holds them: the project is saved only under a name you choose.</source>
        <translation>文件中仍保留这些节点：项目只会保存到您选择的文件名下。</translation>
    </message>
    <message>
        <source>No space left on the device.</source>
        <translation>设备上没有剩余空间。</translation>
    </message>
    <message>
        <source>These nodes shared their identifier with another node and were given one of their own:</source>
        <translation>以下节点与另一节点的标识符相同，已为其分配新的标识符：</translation>
    </message>
</context>
<context>
    <name>ProjectTreeModel</name>
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The Name &quot;%1&quot; Exists, Please Use another One.</source>
        <translation>名称&quot;%1&quot;已存在，请使用其他名称。</translation>
    </message>
</context>
<context>
    <name>ProjectTreePan</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>ProjectTreeView</name>
    <message>
        <source>Plot</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>折线图</translation>
    </message>
    <message>
        <source>Scatter</source>
        <translation>散点图</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>棒状图</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积图</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>柱状图</translation>
    </message>
    <message>
        <source>3D Scatter</source>
        <translation>三维散点图</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Search Node</source>
        <translation>搜索节点</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Modify Model</source>
        <translation>修改模型</translation>
    </message>
    <message>
        <source>Sorted by Name</source>
        <translation>按名称排序</translation>
    </message>
    <message>
        <source>Sorted by Time</source>
        <translation>按时间排序</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>添加到收藏夹</translation>
    </message>
    <message>
        <source>Save as PDF File</source>
        <translation>保存为 PDF 文件</translation>
    </message>
    <message>
        <source>Modify Batch</source>
        <translation>修改批处理</translation>
    </message>
    <message>
        <source>Apply Batch</source>
        <translation>应用批处理</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>添加数据</translation>
    </message>
    <message>
        <source>Check Data Invalidity</source>
        <translation>检查数据有效性</translation>
    </message>
    <message>
        <source>Duplicate Data</source>
        <translation>复制数据</translation>
    </message>
    <message>
        <source>Save as txt File</source>
        <translation>保存为 txt 文件</translation>
    </message>
    <message>
        <source>Save as csv File</source>
        <translation>保存为 csv 文件</translation>
    </message>
    <message>
        <source>Add to Database</source>
        <translation>添加到数据库</translation>
    </message>
    <message>
        <source>Copy Range</source>
        <translation>复制范围</translation>
    </message>
    <message>
        <source>Paste Range</source>
        <translation>粘贴范围</translation>
    </message>
    <message>
        <source>Range Define</source>
        <translation>范围定义</translation>
    </message>
    <message>
        <source>This Node Cannot be Deleted!</source>
        <translation>此节点不能删除！</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Are You Sure to Delete Node </source>
        <translation>确定要删除节点 </translation>
    </message>
    <message>
        <source> ?</source>
        <translation> ？</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Project File (*.nzk)</source>
        <translation>项目文件 (*.nzk)</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>File Saved Success.</source>
        <translation>文件保存成功。</translation>
    </message>
    <message>
        <source>Node Exists already</source>
        <translation>节点已存在</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>No Illegal Data Found.</source>
        <translation>未发现非法数据。</translation>
    </message>
    <message>
        <source>Illegal Data Found. Do you Want to Replace them?</source>
        <translation>发现非法数据。是否替换？</translation>
    </message>
    <message>
        <source>Replaced Value</source>
        <translation>替换值</translation>
    </message>
    <message>
        <source>Illegal Data Replaced Success.</source>
        <translation>非法数据替换成功。</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>The File &quot;%1&quot; Cannot be Written: %2</source>
        <translation>无法写入文件“%1”：%2</translation>
    </message>
    <message>
        <source>Txt files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Excel files (*.csv)</source>
        <translation>Excel 文件 (*.csv)</translation>
    </message>
    <message>
        <source>DataSet are not match,are you sure to paste range? </source>
        <translation>数据集不匹配，确定要粘贴范围吗？</translation>
    </message>
    <message>
        <source>The Ranges [ %1 ] Lie beyond &quot;%2&quot; (%3 Rows, %4 Columns); Nothing is Pasted.</source>
        <translation>范围 [ %1 ] 超出“%2”（%3 行，%4 列），未粘贴任何内容。</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Sample Partition</source>
        <translation>样本划分</translation>
    </message>
    <message>
        <source>Data Pre-processing</source>
        <translation>数据预处理</translation>
    </message>
    <message>
        <source>Modeling</source>
        <translation>建模</translation>
    </message>
    <message>
        <source>Variable Selection</source>
        <translation>变量选择</translation>
    </message>
    <message>
        <source>3D Surface</source>
        <translation>三维曲面</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of the methods recorded as having made &quot;%2&quot; (%3). Deleted, the data no longer say they went through it: models built on &quot;%2&quot; afterwards take new samples without it, so samples are not treated as these data were.</source>
        <translation>“%1”是记录中生成“%2”的方法之一（%3）。删除后，数据不再表明经过了该方法：此后基于“%2”建立的模型处理新样本时将不再使用它，新样本的处理方式将与这些数据不同。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; records how &quot;%2&quot; was made: %3. Deleted, the data count as taken as they are: models built on &quot;%2&quot; afterwards take new samples as they are, without these methods, so samples are not treated as these data were.</source>
        <translation>“%1”记录了“%2”的生成方式：%3。删除后，数据将被视为原始数据：此后基于“%2”建立的模型将直接使用新样本，不经过这些方法，新样本的处理方式将与这些数据不同。</translation>
    </message>
    <message>
        <source>These are the data of the model &quot;%1&quot;: the model itself then treats new samples so.</source>
        <translation>这些是模型“%1”的数据：该模型本身此后也将如此处理新样本。</translation>
    </message>
    <message>
        <source>Delete the method from the record?</source>
        <translation>从记录中删除该方法吗？</translation>
    </message>
    <message>
        <source>Delete the record?</source>
        <translation>删除该记录吗？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is part of the model &quot;%3&quot; (%2), which cannot be kept without it: deleting it deletes the model.
Delete the model &quot;%3&quot;?</source>
        <translation>“%1”是模型“%3”的一部分（%2），模型离不开它：删除它即删除该模型。
删除模型“%3”？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the copy of the data the model &quot;%2&quot; was fitted to. Sets of it leave the model as it is; a model fitted on a set (Modify Model) is a new model, which takes new samples through the methods these data went through, then the cut to the set&apos;s columns.</source>
        <translation>“%1”是模型“%2”拟合所用数据的副本。它的子集不会改变该模型；在子集上拟合的模型（修改模型）是一个新模型，它让新样本先经过这些数据经过的方法，再截取到子集的列。</translation>
    </message>
</context>
<context>
    <name>Property</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>折线图</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>散点图</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积图</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>棒状图</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>柱状图</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>谱图</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>注释</translation>
    </message>
</context>
<context>
    <name>Property3D</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Scatter</source>
        <translation>散点图</translation>
    </message>
</context>
<context>
    <name>PropertyTreeView</name>
    <message>
        <source>Canvas</source>
        <translation>画布</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>x-axis</source>
        <translation>x 轴</translation>
    </message>
    <message>
        <source>y-axis</source>
        <translation>y 轴</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>PropertyTreeView_3D</name>
    <message>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>x-axis</source>
        <translation>x 轴</translation>
    </message>
    <message>
        <source>y-axis</source>
        <translation>y 轴</translation>
    </message>
    <message>
        <source>z-axis</source>
        <translation>z 轴</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&lt;h3&gt;Lumetrix&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumetrix&lt;/h3&gt;&lt;p&gt;版本 %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;For more information about Lumetrix, its manuals and updates, please contact ZK or visit the ZK web site.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; ZK. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;有关 Lumetrix 及其手册和更新的更多信息，请联系 ZK 或访问 ZK 网站。&lt;/p&gt;&lt;p&gt;版权所有 &amp;copy; ZK。保留所有权利。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Algorithms Selection</source>
        <translation>算法选择</translation>
    </message>
    <message>
        <source>Maximum Number of PCs</source>
        <translation>最大主成分数</translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation>中心化方法</translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation>缩放方法</translation>
    </message>
    <message>
        <source>Running Times</source>
        <translation>运行次数</translation>
    </message>
    <message>
        <source>Sampling Ratio</source>
        <translation>采样比例</translation>
    </message>
    <message>
        <source>Number of Noise Variable</source>
        <translation>噪声变量数</translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation>交叉验证方法</translation>
    </message>
    <message>
        <source>Cross-validation Method (to Variable y)</source>
        <translation>交叉验证方法（对变量 y）</translation>
    </message>
    <message>
        <source>K-fold</source>
        <translation>K 折</translation>
    </message>
    <message>
        <source>Starting Sample</source>
        <translation>起始样本</translation>
    </message>
    <message>
        <source>SVM Parameter:</source>
        <translation>SVM 参数：</translation>
    </message>
    <message>
        <source>Epsilon-SVR</source>
        <translation>Epsilon-SVR</translation>
    </message>
    <message>
        <source>nu-SVR</source>
        <translation>nu-SVR</translation>
    </message>
    <message>
        <source>C-SVC</source>
        <translation>C-SVC</translation>
    </message>
    <message>
        <source>nu_SVC</source>
        <translation>nu-SVC</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>多项式</translation>
    </message>
    <message>
        <source>Radial Basis Function</source>
        <translation>径向基函数</translation>
    </message>
    <message>
        <source>Sigmoid</source>
        <translation>Sigmoid</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>阶数</translation>
    </message>
    <message>
        <source>Gamma Value</source>
        <translation>γ 值</translation>
    </message>
    <message>
        <source>C Value</source>
        <translation>C 值</translation>
    </message>
    <message>
        <source>nu</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>nu-SVM</source>
        <translation>nu-SVM</translation>
    </message>
    <message>
        <source>P Value</source>
        <translation>P 值</translation>
    </message>
    <message>
        <source>nu must be greater than 0; the stored nu is kept.</source>
        <translation>nu 必须大于 0；保留已存储的 nu。</translation>
    </message>
    <message>
        <source>SVM Type</source>
        <translation>SVM 类型</translation>
    </message>
    <message>
        <source>Kernel Function</source>
        <translation>核函数</translation>
    </message>
    <message>
        <source>Margin Value</source>
        <translation>间隔值</translation>
    </message>
    <message>
        <source>RMSE</source>
        <translation>RMSE</translation>
    </message>
    <message>
        <source>ACC Value</source>
        <translation>准确率</translation>
    </message>
    <message>
        <source>The Number of Running Times</source>
        <translation>运行次数</translation>
    </message>
    <message>
        <source>Number of Variables each Time</source>
        <translation>每次的变量数</translation>
    </message>
    <message>
        <source>Margin or RMSE Value</source>
        <translation>间隔或 RMSE 值</translation>
    </message>
    <message>
        <source>Margin or ACC Value using Cross-validation</source>
        <translation>交叉验证的间隔或准确率</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>Number of Total Variables</source>
        <translation>变量总数</translation>
    </message>
    <message>
        <source>SIMPLS Method</source>
        <translation>SIMPLS 方法</translation>
    </message>
    <message>
        <source>NIPALS Method</source>
        <translation>NIPALS 方法</translation>
    </message>
    <message>
        <source>KPLS</source>
        <translation>核 PLS</translation>
    </message>
    <message>
        <source>O-PLS</source>
        <translation>O-PLS</translation>
    </message>
    <message>
        <source>SVD Method</source>
        <translation>SVD 方法</translation>
    </message>
    <message>
        <source>Regression Coefficient</source>
        <translation>回归系数</translation>
    </message>
    <message>
        <source>SR Value</source>
        <translation>SR 值</translation>
    </message>
    <message>
        <source>Evaluation Index</source>
        <translation>评价指标</translation>
    </message>
    <message>
        <source>Number of Initialized Variable</source>
        <translation>初始变量数</translation>
    </message>
</context>
<context>
    <name>QXlsx::Document</name>
    <message>
        <source>the part ends early (cut short, or it does not inflate)</source>
        <translation>部件提前结束（被截断或无法解压）</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>元素嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML: %2</source>
        <translation>%1 不是格式正确的 XML：%2</translation>
    </message>
    <message>
        <source>the package names no workbook</source>
        <translation>文件包中没有工作簿</translation>
    </message>
    <message>
        <source>%1 holds more than %2 strings</source>
        <translation>%1 包含的字符串超过 %2 个</translation>
    </message>
    <message>
        <source>row number %1 is outside the sheet</source>
        <translation>行号 %1 超出工作表范围</translation>
    </message>
    <message>
        <source>row %1 has more than %2 columns</source>
        <translation>第 %1 行超过 %2 列</translation>
    </message>
    <message>
        <source>the cell reference &quot;%1&quot; is not a cell of a sheet (A1 to XFD1048576)</source>
        <translation>单元格引用“%1”不是工作表中的单元格（A1 至 XFD1048576）</translation>
    </message>
    <message>
        <source>the cell in row %1, column %2 refers to shared string %3, but the workbook has %4</source>
        <translation>第 %1 行第 %2 列的单元格引用了共享字符串 %3，但工作簿只有 %4 个</translation>
    </message>
    <message>
        <source>the sheet holds more than %1 cells</source>
        <translation>工作表的单元格超过 %1 个</translation>
    </message>
    <message>
        <source>not well-formed XML (%1, line %2)</source>
        <translation>XML 格式不正确（%1，第 %2 行）</translation>
    </message>
    <message>
        <source>Cannot open %1: no such file</source>
        <translation>无法打开 %1：文件不存在</translation>
    </message>
    <message>
        <source>Cannot read the workbook %1: %2</source>
        <translation>无法读取工作簿 %1：%2</translation>
    </message>
    <message>
        <source>the workbook names no part for this sheet</source>
        <translation>工作簿中没有该工作表的部件</translation>
    </message>
    <message>
        <source>it is a %1, which holds no cells to read</source>
        <translation>它是 %1，没有可读取的单元格</translation>
    </message>
    <message>
        <source>Cannot read the sheet &quot;%1&quot; of %2: %3</source>
        <translation>无法读取 %2 的工作表“%1”：%3</translation>
    </message>
</context>
<context>
    <name>QXlsx::LoadDataTableModel</name>
    <message>
        <source>Exclude</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>坐标轴</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>样本</translation>
    </message>
</context>
<context>
    <name>QXlsx::SheetModelExt</name>
    <message>
        <source>Exclude</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>坐标轴</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>样本</translation>
    </message>
</context>
<context>
    <name>QtColorPicker</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>Qtitan::AboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>关于我们</translation>
    </message>
</context>
<context>
    <name>Qtitan::RibbonQuickAccessBar</name>
    <message>
        <source>Customize Quick Access Bar</source>
        <translation>自定义快速访问工具栏</translation>
    </message>
</context>
<context>
    <name>QuantileNormDialog</name>
    <message>
        <source>Quantile</source>
        <translation>分位数</translation>
    </message>
</context>
<context>
    <name>QwtPickerPopMenu</name>
    <message>
        <source>Export Chart ...</source>
        <translation>导出图表...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>无法写入文件“%1”。</translation>
    </message>
</context>
<context>
    <name>QwtPickerPopMenuHCA</name>
    <message>
        <source>Classify</source>
        <translation>分类</translation>
    </message>
</context>
<context>
    <name>QwtPlotEx</name>
    <message>
        <source>Switch to Data</source>
        <translation>切换到数据</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>Zoom Range</source>
        <translation>缩放范围</translation>
    </message>
    <message>
        <source>Save as a File</source>
        <translation>另存为文件</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>折线图</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Elipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>exported.pdf</source>
        <translation>exported.pdf</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>无法写入文件“%1”。</translation>
    </message>
</context>
<context>
    <name>RangeText</name>
    <message>
        <source>%1 Range: &quot;%2&quot; is not a number.</source>
        <translation>%1范围：“%2”不是数字。</translation>
    </message>
    <message>
        <source>%1 Range: %2 lies outside 1 to %3.</source>
        <translation>%1范围：%2 不在 1 到 %3 之间。</translation>
    </message>
</context>
<context>
    <name>ReaderWaitDialog</name>
    <message>
        <source>%1 received</source>
        <translation>已接收 %1</translation>
    </message>
    <message>
        <source>Waiting for the reader.</source>
        <translation>正在等待读取程序。</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>正在读取</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>正在读取 %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ReduceAverageDialog</name>
    <message>
        <source>Reduce Average</source>
        <translation>降维平均</translation>
    </message>
</context>
<context>
    <name>ResampleQuestion</name>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
</context>
<context>
    <name>RibbonWindow</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About Lumetrix
Shows the basic information and the version of the system.</source>
        <translation>关于 Lumetrix
显示系统的基本信息和版本。</translation>
    </message>
    <message>
        <source>Minimize the Ribbon</source>
        <translation>最小化功能区</translation>
    </message>
    <message>
        <source>Show Tab Names on the Ribbon only</source>
        <translation>功能区只显示选项卡名称</translation>
    </message>
    <message>
        <source>Ctrl+F1</source>
        <translation>Ctrl+F1</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Office 2007</source>
        <translation>Office 2007</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水绿</translation>
    </message>
    <message>
        <source>Windows 7 Scenic</source>
        <translation>Windows 7 风景</translation>
    </message>
    <message>
        <source>Office 2010</source>
        <translation>Office 2010</translation>
    </message>
    <message>
        <source>Office 2013</source>
        <translation>Office 2013</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>浅灰</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>特大</translation>
    </message>
    <message>
        <source>DPI Aware (new)</source>
        <translation>DPI 感知（新）</translation>
    </message>
    <message>
        <source>DPI 100%</source>
        <translation>DPI 100%</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>自定义...</translation>
    </message>
    <message>
        <source>Show below the Ribbon</source>
        <translation>在功能区下方显示</translation>
    </message>
    <message>
        <source>Show above the Ribbon</source>
        <translation>在功能区上方显示</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>Common Customization</source>
        <translation>常用自定义</translation>
    </message>
</context>
<context>
    <name>SGDlg</name>
    <message>
        <source>Savitzky Golay Method for Derivative</source>
        <translation>Savitzky Golay 求导方法</translation>
    </message>
</context>
<context>
    <name>SNVDlg</name>
    <message>
        <source>SNV Transformation</source>
        <translation>SNV 变换</translation>
    </message>
</context>
<context>
    <name>SamplePartitionBaseDialog</name>
    <message>
        <source>Data Selection</source>
        <translation>数据选择</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Sample Partition Parameters</source>
        <translation>样本划分参数</translation>
    </message>
    <message>
        <source>Calibration Set Sample Num</source>
        <translation>校正集样本数</translation>
    </message>
    <message>
        <source>Validation Set Sample Num</source>
        <translation>验证集样本数</translation>
    </message>
    <message>
        <source>Calibration Set Name</source>
        <translation>校正集名称</translation>
    </message>
    <message>
        <source>Validation Set Name</source>
        <translation>验证集名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation>计算失败</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Please Select the Sample Table.</source>
        <translation>请选择样本表。</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>Calculate failed!</source>
        <translation>计算失败！</translation>
    </message>
    <message>
        <source>

exception in %1():  %2</source>
        <translation>

%1() 中发生异常：%2</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Please Select the Right Matrix.</source>
        <translation>请选择正确的矩阵。</translation>
    </message>
</context>
<context>
    <name>SamplePartitionDistanceDialog</name>
    <message>
        <source>P Value</source>
        <translation>P 值</translation>
    </message>
    <message>
        <source>Distance Measure</source>
        <translation>距离度量</translation>
    </message>
</context>
<context>
    <name>SamplePartition_KS_Dialog</name>
    <message>
        <source>Kennard-Stone</source>
        <translation>Kennard-Stone</translation>
    </message>
</context>
<context>
    <name>SamplePartition_Manual_Dialog</name>
    <message>
        <source>Calibration Set No.</source>
        <translation>校正集编号</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Row No. is too Large!</source>
        <translation>行号过大！</translation>
    </message>
    <message>
        <source>Some Row No. is repeated!</source>
        <translation>有行号重复！</translation>
    </message>
    <message>
        <source>Calibration Set No. is Empty!</source>
        <translation>校正集编号为空！</translation>
    </message>
    <message>
        <source>Calibration Set No. contains illegal character!</source>
        <translation>校正集编号含有非法字符！</translation>
    </message>
</context>
<context>
    <name>SamplePartition_PCAScores_Dialog</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>均值</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位数</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Square Standard Deviation</source>
        <translation>标准差平方根</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Interquartile Range(IQR)</source>
        <translation>四分位距(IQR)</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>极差</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>中位数绝对偏差</translation>
    </message>
    <message>
        <source>Center Method</source>
        <translation>中心化方法</translation>
    </message>
    <message>
        <source>Scale Method</source>
        <translation>缩放方法</translation>
    </message>
    <message>
        <source>PC Num</source>
        <translation>主成分数</translation>
    </message>
    <message>
        <source>PCA-Score Kennard-Stone</source>
        <translation>PCA 得分 Kennard-Stone</translation>
    </message>
</context>
<context>
    <name>SamplePartition_SPXY_Dialog</name>
    <message>
        <source>Y Titles</source>
        <translation>Y 标题</translation>
    </message>
    <message>
        <source>SPXY Partition</source>
        <translation>SPXY 划分</translation>
    </message>
</context>
<context>
    <name>SamplePartition_YUniform_Dialog</name>
    <message>
        <source>Y Titles</source>
        <translation>Y 标题</translation>
    </message>
    <message>
        <source>Y Uniform Sample Partition</source>
        <translation>Y 均匀样本划分</translation>
    </message>
</context>
<context>
    <name>SamplePartition_rand_Dialog</name>
    <message>
        <source>Random Partition</source>
        <translation>随机划分</translation>
    </message>
</context>
<context>
    <name>SaveModelToFileDlg</name>
    <message>
        <source>Select Sub-node to be Saved</source>
        <translation>选择要保存的子节点</translation>
    </message>
</context>
<context>
    <name>Scatter3DPropertyWidget</name>
    <message>
        <source>Plot Title</source>
        <translation>图标题</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>点大小</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
</context>
<context>
    <name>ScatterLegendPropertyWidget_3D</name>
    <message>
        <source>Top Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Legend Visible</source>
        <translation>显示图例</translation>
    </message>
    <message>
        <source>Legend Position</source>
        <translation>图例位置</translation>
    </message>
</context>
<context>
    <name>ScatterPropertyWidget_3D</name>
    <message>
        <source>Sphere</source>
        <translation>球体</translation>
    </message>
    <message>
        <source>Mesh Cube</source>
        <translation>立方体</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>棱锥</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>圆锥</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>圆柱</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>点大小</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>ScatterRootPropertyWidget_3D</name>
    <message>
        <source>Show Gridline</source>
        <translation>显示网格线</translation>
    </message>
    <message>
        <source>Show Background</source>
        <translation>显示背景</translation>
    </message>
    <message>
        <source>Smoothing.</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Soft Low</source>
        <translation>柔和低</translation>
    </message>
    <message>
        <source>Soft Medium</source>
        <translation>柔和中</translation>
    </message>
    <message>
        <source>Soft High</source>
        <translation>柔和高</translation>
    </message>
    <message>
        <source>Change Legend Style</source>
        <translation>切换标签背景</translation>
    </message>
    <message>
        <source>Gridline Color</source>
        <translation>网格线颜色</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Adjust Shadow Quality</source>
        <translation>阴影质量</translation>
    </message>
</context>
<context>
    <name>SearchNodeDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Show [</source>
        <translation>只显示 [</translation>
    </message>
    <message>
        <source>] Sub-node only</source>
        <translation>] 的子节点</translation>
    </message>
    <message>
        <source>Search Project</source>
        <translation>搜索项目</translation>
    </message>
</context>
<context>
    <name>SearchNodeModel</name>
    <message>
        <source>Node Name</source>
        <translation>节点名称</translation>
    </message>
    <message>
        <source>Root Name</source>
        <translation>根节点名称</translation>
    </message>
    <message>
        <source>Node Path</source>
        <translation>节点路径</translation>
    </message>
</context>
<context>
    <name>SearchSizeChecks</name>
    <message>
        <source>The sampling ratio %1 keeps %2 of the %3 samples in each run, fewer than the %4 latent variables + 1.
Raise the sampling ratio or lower the number of latent variables.</source>
        <translation>采样比例 %1 每次运行只保留 %3 个样本中的 %2 个，少于 %4 个潜变量 + 1。
请提高采样比例或减少潜变量数。</translation>
    </message>
    <message>
        <source>The window of %1 variables is wider than the %2 variables of the data.
Moving-window PLS needs data of at least %1 variables.</source>
        <translation>%1 个变量的窗口宽于数据的 %2 个变量。
移动窗口 PLS 需要至少 %1 个变量的数据。</translation>
    </message>
    <message>
        <source>Each run takes %1 variables, but the data have only %2.
MIA needs more variables than each run takes.</source>
        <translation>每次运行取 %1 个变量，但数据只有 %2 个。
MIA 需要的变量数多于每次运行所取的变量数。</translation>
    </message>
    <message>
        <source>The walk starts from %1 variables, but the data have only %2.
Random Frog needs at least %1 variables.</source>
        <translation>随机游走从 %1 个变量开始，但数据只有 %2 个。
Random Frog 至少需要 %1 个变量。</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
</context>
<context>
    <name>SmoothPLSDlg</name>
    <message>
        <source>Penalized Least Squares</source>
        <translation>惩罚最小二乘</translation>
    </message>
</context>
<context>
    <name>SpaReader</name>
    <message>
        <source>Not an SPA file: the file is too short.</source>
        <translation>不是 SPA 文件：文件太短。</translation>
    </message>
    <message>
        <source>Broken SPA file: the point count %1 is invalid.</source>
        <translation>SPA 文件已损坏：数据点数 %1 无效。</translation>
    </message>
    <message>
        <source>Broken SPA file: no X axis limits.</source>
        <translation>SPA 文件已损坏：没有 X 轴范围。</translation>
    </message>
    <message>
        <source>Broken SPA file: no data block.</source>
        <translation>SPA 文件已损坏：没有数据块。</translation>
    </message>
    <message>
        <source>Broken SPA file: the data block reaches past the end of the file.</source>
        <translation>SPA 文件已损坏：数据块超出了文件末尾。</translation>
    </message>
</context>
<context>
    <name>SpcFolderReader</name>
    <message>
        <source>subfile %1 cannot be read</source>
        <translation>无法读取子文件 %1</translation>
    </message>
    <message>
        <source>too many values to import (%1 spectra of %2 points)</source>
        <translation>要导入的数值过多（%1 条光谱，每条 %2 个点）</translation>
    </message>
    <message>
        <source>its point count differs from the first file&apos;s</source>
        <translation>其数据点数与第一个文件不同</translation>
    </message>
    <message>
        <source>values (%1 spectra of %2 points)</source>
        <translation>数值（%1 条光谱，每条 %2 个点）</translation>
    </message>
</context>
<context>
    <name>SpectrogramPropertyWidget</name>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
</context>
<context>
    <name>SpectrumFile</name>
    <message>
        <source>Cannot open the file: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>The file is too large for a spectrum file.</source>
        <translation>文件太大，不是光谱文件。</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>The file declares %L1 %2; at most %L3 can be read.</source>
        <translation>文件声明了 %L1 个%2；最多只能读取 %L3 个。</translation>
    </message>
</context>
<context>
    <name>StepNodeFactory</name>
    <message>
        <source>Import Data</source>
        <translation>导入数据</translation>
    </message>
    <message>
        <source>Anomaly Detection</source>
        <translation>异常检测</translation>
    </message>
    <message>
        <source>Sample Partition</source>
        <translation>样本划分</translation>
    </message>
    <message>
        <source>Pretreat Partition</source>
        <translation>预处理</translation>
    </message>
    <message>
        <source>Variable Selection</source>
        <comment>workflow step</comment>
        <translation>变量选择</translation>
    </message>
    <message>
        <source>Modeling</source>
        <translation>建模</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Validation</source>
        <comment>new samples</comment>
        <translation>验证</translation>
    </message>
    <message>
        <source>Prediction</source>
        <comment>new samples</comment>
        <translation>预测</translation>
    </message>
</context>
<context>
    <name>StickPropertyWidget</name>
    <message>
        <source>Stick</source>
        <translation>棒</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Enable Symbol</source>
        <translation>显示符号</translation>
    </message>
</context>
<context>
    <name>StickRootPropertyWidget</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Stick Name</source>
        <translation>棒名称</translation>
    </message>
</context>
<context>
    <name>SuperMdiMatrixSubSetPlotExternal</name>
    <message>
        <source>Plot</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>折线图</translation>
    </message>
    <message>
        <source>Scatter</source>
        <translation>散点图</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>棒状图</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积图</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>柱状图</translation>
    </message>
</context>
<context>
    <name>SuperPropertyWidgetExternal</name>
    <message>
        <source>Line</source>
        <translation>折线图</translation>
    </message>
    <message>
        <source>Scatter</source>
        <translation>散点图</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>棒状图</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积图</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>柱状图</translation>
    </message>
    <message>
        <source>Plot Style</source>
        <translation>绘图样式</translation>
    </message>
</context>
<context>
    <name>Surface3DPropertyWidget</name>
    <message>
        <source>Plot Title</source>
        <translation>图标题</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
</context>
<context>
    <name>SvmGridJob</name>
    <message>
        <source>There is no training matrix to search on.</source>
        <translation>没有可供搜索的训练矩阵。</translation>
    </message>
    <message>
        <source>The training matrix has no dependent variable &quot;%1&quot;.</source>
        <translation>训练矩阵中没有因变量“%1”。</translation>
    </message>
</context>
<context>
    <name>SvmParameterPanel</name>
    <message>
        <source>Epsilon-SVR</source>
        <translation>Epsilon-SVR</translation>
    </message>
    <message>
        <source>nu-SVR</source>
        <translation>nu-SVR</translation>
    </message>
    <message>
        <source>C-SVC</source>
        <translation>C-SVC</translation>
    </message>
    <message>
        <source>nu-SVC</source>
        <translation>nu-SVC</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>多项式</translation>
    </message>
    <message>
        <source>Radial Basis Function</source>
        <translation>径向基函数</translation>
    </message>
    <message>
        <source>Sigmoid</source>
        <translation>Sigmoid</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>阶数</translation>
    </message>
    <message>
        <source>Gamma Value</source>
        <translation>γ 值</translation>
    </message>
    <message>
        <source>C Value</source>
        <translation>C 值</translation>
    </message>
    <message>
        <source>nu</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>nu-SVM</source>
        <translation>nu-SVM</translation>
    </message>
    <message>
        <source>P Value</source>
        <translation>P 值</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>SVM Type</source>
        <translation>SVM 类型</translation>
    </message>
    <message>
        <source>Kernel Function</source>
        <translation>核函数</translation>
    </message>
</context>
<context>
    <name>SymbolCurve</name>
    <message>
        <source>Validation Set</source>
        <translation>验证集</translation>
    </message>
    <message>
        <source>Prediction Set</source>
        <translation>预测集</translation>
    </message>
</context>
<context>
    <name>SymbolShapeBox</name>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>菱形</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>D-triangle</source>
        <translation>下三角形</translation>
    </message>
    <message>
        <source>U-triangle</source>
        <translation>上三角形</translation>
    </message>
    <message>
        <source>L-triangle</source>
        <translation>左三角形</translation>
    </message>
    <message>
        <source>R-triangle</source>
        <translation>右三角形</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字</translation>
    </message>
    <message>
        <source>X-cross</source>
        <translation>X 形叉</translation>
    </message>
    <message>
        <source>H-line</source>
        <translation>横线</translation>
    </message>
    <message>
        <source>V-line</source>
        <translation>竖线</translation>
    </message>
    <message>
        <source>Star(Style 1)</source>
        <translation>星形（样式 1）</translation>
    </message>
    <message>
        <source>Star(Style 2)</source>
        <translation>星形（样式 2）</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>六边形</translation>
    </message>
</context>
<context>
    <name>TestBaseLine_airPLS</name>
    <message>
        <source>Whatever</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Load Data</source>
        <translation>载入数据</translation>
    </message>
    <message>
        <source>Lambda Value</source>
        <translation>Lambda 值</translation>
    </message>
    <message>
        <source>Add Noise</source>
        <translation>添加噪声</translation>
    </message>
    <message>
        <source>WEP Value</source>
        <translation>WEP 值</translation>
    </message>
    <message>
        <source>P Value</source>
        <translation>P 值</translation>
    </message>
    <message>
        <source>Difference Order</source>
        <translation>差分阶数</translation>
    </message>
    <message>
        <source>Maximum Number of Iteration</source>
        <translation>最大迭代次数</translation>
    </message>
    <message>
        <source>Show Original Data</source>
        <translation>显示原始数据</translation>
    </message>
    <message>
        <source>Show Baseline</source>
        <translation>显示基线</translation>
    </message>
    <message>
        <source>Show Results</source>
        <translation>显示结果</translation>
    </message>
    <message>
        <source>All Spectra</source>
        <translation>全部光谱</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Mat File (*.mat)</source>
        <translation>Mat 文件 (*.mat)</translation>
    </message>
</context>
<context>
    <name>TestDataLoader</name>
    <message>
        <source>Read Matlab File &quot;%1&quot; in Failure.</source>
        <translation>读取 Matlab 文件 &quot;%1&quot; 失败。</translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; is missing or too short.</source>
        <translation>变量 &quot;%1&quot; 缺失或过短。</translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; does not match &quot;%2&quot; in size.</source>
        <translation>变量 &quot;%1&quot; 与 &quot;%2&quot; 的尺寸不匹配。</translation>
    </message>
</context>
<context>
    <name>TextTableReader</name>
    <message>
        <source>The file is too large to be imported.</source>
        <translation>文件太大，无法导入。</translation>
    </message>
    <message>
        <source>Please input the Separator at first.</source>
        <translation>请先输入分隔符。</translation>
    </message>
    <message>
        <source>The table is too large to be imported.</source>
        <translation>表格太大，无法导入。</translation>
    </message>
    <message>
        <source>The file holds no readable table.</source>
        <translation>该文件中没有可读取的表格。</translation>
    </message>
</context>
<context>
    <name>TransposeDlg</name>
    <message>
        <source>Data Transpose</source>
        <translation>数据转置</translation>
    </message>
</context>
<context>
    <name>UserWizard</name>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>Save as a whole</source>
        <translation>整体保存</translation>
    </message>
    <message>
        <source>Save User Guide</source>
        <translation>保存用户指南</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>User Guide File Saved in Failure.</source>
        <translation>用户指南文件保存失败。</translation>
    </message>
</context>
<context>
    <name>ValidationBaseTabWidget</name>
    <message>
        <source>Target Name</source>
        <translation>目标名称</translation>
    </message>
    <message>
        <source>Original Spectra</source>
        <translation>原始谱图</translation>
    </message>
    <message>
        <source>Pretreated Spectra</source>
        <translation>预处理后光谱</translation>
    </message>
</context>
<context>
    <name>ValidationTabPage</name>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Systematic Selection (Mode 112233)</source>
        <translation>系统选择(模式 112233)</translation>
    </message>
    <message>
        <source>Systematic Selection (Mode 123123)</source>
        <translation>系统选择(模式 123123)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation>交叉验证方法</translation>
    </message>
    <message>
        <source>Number of Segments</source>
        <translation>分组数</translation>
    </message>
    <message>
        <source>Number of Samples in each Segment</source>
        <translation>每组样本数</translation>
    </message>
    <message>
        <source>Number of Segment</source>
        <translation>分组编号</translation>
    </message>
    <message>
        <source>Number of Samples</source>
        <translation>样本数</translation>
    </message>
    <message>
        <source>Sample No.</source>
        <translation>样本编号</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Samples in 
 Current Segment:</source>
        <translation>当前分组
中的样本：</translation>
    </message>
    <message>
        <source>Samples not Found 
 in any Segment:</source>
        <translation>未分入任何
分组的样本：</translation>
    </message>
    <message>
        <source>Leave-One-Out (LOO))</source>
        <translation>留一法(LOO)</translation>
    </message>
</context>
<context>
    <name>ValidationTabWidget_OPLS</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>ValidationTabWidget_OPLSDA</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>ValidationTabWidget_PCAMD</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>ValidationTabWidget_PCR</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>ValidationTabWidget_PLS</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>ValidationTabWidget_PLS2</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>ValidationTabWidget_PLS2DA</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>ValidationTabWidget_PLSDA</name>
    <message>
        <source>Other Results</source>
        <translation>其他结果</translation>
    </message>
</context>
<context>
    <name>VarSelMcuvePanel</name>
    <message>
        <source>Number of Added Noise</source>
        <translation>添加噪声变量数</translation>
    </message>
    <message>
        <source>Running Times</source>
        <translation>运行次数</translation>
    </message>
    <message>
        <source>Sampling Ratio</source>
        <translation>采样比例</translation>
    </message>
</context>
<context>
    <name>VarSelMethodText</name>
    <message>
        <source>Out of Memory!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>Calculate failed!</source>
        <translation>计算失败！</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Each run takes %1 of the %2 samples (sampling ratio %3), too few for %4 latent variables: a run needs at least %5 samples. Raise the sampling ratio or lower the number of latent variables.</source>
        <translation>每次运行从 %2 个样本中取 %1 个（采样比例 %3），不足以建立 %4 个潜变量：每次运行至少需要 %5 个样本。请提高采样比例或减少潜变量数。</translation>
    </message>
</context>
<context>
    <name>VarSelParaFields</name>
    <message>
        <source>The stored value lies outside %1; it is kept until this field is changed.</source>
        <translation>存储的值超出 %1；在修改此字段之前保持不变。</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
</context>
<context>
    <name>VarSelectBaseDialog</name>
    <message>
        <source>Data Selection</source>
        <translation>数据选择</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Dependent Variable y Selection</source>
        <translation>因变量 y 选择</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Please Select Dependent Variable y First.</source>
        <translation>请先选择因变量 y。</translation>
    </message>
    <message>
        <source>Variable Selection results is empty.</source>
        <translation>变量选择结果为空。</translation>
    </message>
    <message>
        <source>Parameters Setting Success. Do You Want to Apply them for New Running Now?</source>
        <translation>参数设置成功。是否现在用新参数重新运行？</translation>
    </message>
</context>
<context>
    <name>VarSelectBaseWidget</name>
    <message>
        <source>advanced options setting</source>
        <translation>高级选项设置</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_CarsPLS</name>
    <message>
        <source>CARS(PLS) Method for Variable Selection</source>
        <translation>CARS(PLS) 变量选择方法</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_FisherCoefficient</name>
    <message>
        <source>Fisher Ratio Method for Variable Selection</source>
        <translation>Fisher 比变量选择方法</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_MCUVE_OPLS</name>
    <message>
        <source>MC-UVE(O-PLS) Method for Variable Selection</source>
        <translation>MC-UVE(O-PLS) 变量选择方法</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_MCUVE_OPLSDA</name>
    <message>
        <source>MC-UVE(O-PLS-DA) Method for Variable Selection</source>
        <translation>MC-UVE(O-PLS-DA) 变量选择方法</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_MCUVE_PCR</name>
    <message>
        <source>MC-UVE(PCR) Method for Variable Selection</source>
        <translation>MC-UVE(PCR) 变量选择方法</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_MCUVE_PLS</name>
    <message>
        <source>MC-UVE(PLS) for Variable Selection</source>
        <translation>MC-UVE(PLS) 变量选择</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_MCUVE_PLSDA</name>
    <message>
        <source>MC-UVE(PLS-DA) for Variable Selection</source>
        <translation>MC-UVE(PLS-DA) 变量选择</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_MIA_SVC</name>
    <message>
        <source>MIA(SVC) Method for Variable Selection</source>
        <translation>MIA(SVC) 变量选择方法</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_MIA_SVR</name>
    <message>
        <source>MIA (for SVR) for Variable Selection</source>
        <translation>MIA（用于 SVR）变量选择</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_MWPLS</name>
    <message>
        <source>MWPLS Method for Variable Selection</source>
        <translation>MWPLS 变量选择方法</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_RandomFrogPLS</name>
    <message>
        <source>Random Frog(PLS) Method for Variable Selection</source>
        <translation>Random Frog(PLS) 变量选择方法</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_RandomFrogPLSDA</name>
    <message>
        <source>Random Frog(PLS-DA) for Variable Selection</source>
        <translation>Random Frog(PLS-DA) 变量选择</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_SR_OPLS</name>
    <message>
        <source>SR(O-PLS) Method for Variable Selection</source>
        <translation>SR(O-PLS) 变量选择方法</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_SR_OPLSDA</name>
    <message>
        <source>SR(O-PLS-DA) for Variable Selection</source>
        <translation>SR(O-PLS-DA) 变量选择</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_SR_PCR</name>
    <message>
        <source>SR(PCR) for Variable Selection</source>
        <translation>SR(PCR) 变量选择</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_SR_PLS</name>
    <message>
        <source>SR(PLS) for Variable Selection</source>
        <translation>SR(PLS) 变量选择</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_SR_PLSDA</name>
    <message>
        <source>SR(PLS-DA) for Variable Selection</source>
        <translation>SR(PLS-DA) 变量选择</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_Splot_OPLS</name>
    <message>
        <source>S-plot(O-PLS) Method for Variable Selection</source>
        <translation>S-plot(O-PLS) 变量选择方法</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Included by Force</source>
        <translation>强制选入</translation>
    </message>
    <message>
        <source>Excluded by Force</source>
        <translation>强制排除</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_Splot_OPLSDA</name>
    <message>
        <source>S-plot(O-PLS-DA) for Variable Selection</source>
        <translation>S-plot(O-PLS-DA) 变量选择</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Included by Force</source>
        <translation>强制选入</translation>
    </message>
    <message>
        <source>Excluded by Force</source>
        <translation>强制排除</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_StepMLR</name>
    <message>
        <source>Stepwise MLR Method for Variable Selection</source>
        <translation>逐步 MLR 变量选择方法</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_UVE_OPLS</name>
    <message>
        <source>UVE(O-PLS) Method for Variable Selection</source>
        <translation>UVE(O-PLS) 变量选择方法</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_UVE_OPLSDA</name>
    <message>
        <source>UVE(O-PLS-DA) for Variable Selection</source>
        <translation>UVE(O-PLS-DA) 变量选择</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_UVE_PCR</name>
    <message>
        <source>UVE(PCR) for Variable Selection</source>
        <translation>UVE(PCR) 变量选择</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_UVE_PLS</name>
    <message>
        <source>UVE(PLS) for Variable Selection</source>
        <translation>UVE(PLS) 变量选择</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_UnweightedW</name>
    <message>
        <source>Unweighted Method for Variable Selection</source>
        <translation>非加权载荷变量选择方法</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_VIP_OPLS</name>
    <message>
        <source>VIP(O-PLS) Method for Variable Selection</source>
        <translation>VIP(O-PLS) 变量选择方法</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_VIP_OPLSDA</name>
    <message>
        <source>VIP (O-PLS-DA) for Variable Selection</source>
        <translation>VIP (O-PLS-DA) 变量选择</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_VIP_PCR</name>
    <message>
        <source>VIP(PCR) for Variable Selection</source>
        <translation>VIP(PCR) 变量选择</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_VIP_PLS</name>
    <message>
        <source>VIP(PLS) for Variable Selection</source>
        <translation>VIP(PLS) 变量选择</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_VIP_PLSDA</name>
    <message>
        <source>VIP(PLS-DA) for Variable Selection</source>
        <translation>VIP(PLS-DA) 变量选择</translation>
    </message>
</context>
<context>
    <name>VarSelectDlg_WeightedW</name>
    <message>
        <source>Weighted Method for Variable Selection</source>
        <translation>加权载荷变量选择方法</translation>
    </message>
</context>
<context>
    <name>VarSelectFrameCore</name>
    <message>
        <source>Number of LVs</source>
        <translation>潜变量数</translation>
    </message>
    <message>
        <source>Maximum Number of LVs</source>
        <translation>最大潜变量数</translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation>中心化方法</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>均值</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位数</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation>缩放方法</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Square Standard Deviation</source>
        <translation>标准差平方根</translation>
    </message>
    <message>
        <source>Interquartile Range(IQR)</source>
        <translation>四分位距(IQR)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Included Variables by Force</source>
        <translation>强制包含的变量</translation>
    </message>
    <message>
        <source>Excluded Variables by Force</source>
        <translation>强制排除的变量</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Maximum Number of Variables</source>
        <translation>最大变量数</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Parameters Setting and Running Results</source>
        <translation>参数设置与运行结果</translation>
    </message>
    <message>
        <source>Leave-one-out(LOO)</source>
        <translation>留一法(LOO)</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Systematic Selection(Mode 112233)</source>
        <translation>系统选择(模式 112233)</translation>
    </message>
    <message>
        <source>Systematic Selection(Mode 123123)</source>
        <translation>系统选择(模式 123123)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Cross-validation Methods</source>
        <translation>交叉验证方法</translation>
    </message>
    <message>
        <source>Number of Segments</source>
        <translation>分组数</translation>
    </message>
    <message>
        <source>Number of Samples in each Segment</source>
        <translation>每组样本数</translation>
    </message>
    <message>
        <source>Number of Segment</source>
        <translation>分组编号</translation>
    </message>
    <message>
        <source>Number of Samples</source>
        <translation>样本数</translation>
    </message>
    <message>
        <source>Sample No.</source>
        <translation>样本编号</translation>
    </message>
    <message>
        <source>Samples in 
 Current Segment:</source>
        <translation>当前分组
中的样本：</translation>
    </message>
    <message>
        <source>Samples not Found 
 in any Segment:</source>
        <translation>未分入任何
分组的样本：</translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation>默认参数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Please Check the Sample Table for Cross-validation.</source>
        <translation>请检查交叉验证的样本表。</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Included by Force</source>
        <translation>强制选入</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation>计算失败</translation>
    </message>
    <message>
        <source>Excluded by Force</source>
        <translation>强制排除</translation>
    </message>
</context>
<context>
    <name>VarSelectParaWidget</name>
    <message>
        <source>Algorithm</source>
        <translation>算法</translation>
    </message>
    <message>
        <source>Maximum Latent Variables</source>
        <translation>最大潜变量数</translation>
    </message>
    <message>
        <source>Centering</source>
        <translation>中心化</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>标准化</translation>
    </message>
    <message>
        <source>Cross Validation</source>
        <translation>交叉验证</translation>
    </message>
    <message>
        <source>Y Order</source>
        <translation>Y 顺序</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>分组数</translation>
    </message>
    <message>
        <source>Start Sample</source>
        <translation>起始样本</translation>
    </message>
    <message>
        <source>Noise Variables</source>
        <translation>噪声变量数</translation>
    </message>
    <message>
        <source>Samplings</source>
        <translation>采样次数</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Random Sampling</source>
        <translation>随机采样</translation>
    </message>
    <message>
        <source>SVM Type</source>
        <translation>SVM 类型</translation>
    </message>
    <message>
        <source>Kernel Type</source>
        <translation>核函数类型</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>阶数</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Nu</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Variables per Run</source>
        <translation>每次运行的变量数</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>评价方式</translation>
    </message>
    <message>
        <source>Window Width</source>
        <translation>窗口宽度</translation>
    </message>
    <message>
        <source>Iterations</source>
        <translation>迭代次数</translation>
    </message>
    <message>
        <source>Initial Variables</source>
        <translation>初始变量数</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>不限</translation>
    </message>
    <message>
        <source>e.g. 1,5,20</source>
        <translation>例如 1,5,20</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Maximum Variables</source>
        <translation>最大变量数</translation>
    </message>
    <message>
        <source>Forced In</source>
        <translation>强制选入</translation>
    </message>
    <message>
        <source>Forced Out</source>
        <translation>强制排除</translation>
    </message>
    <message>
        <source>This method has no parameters to set.</source>
        <translation>此方法没有需要设置的参数。</translation>
    </message>
</context>
<context>
    <name>XlsWorkbookReader</name>
    <message>
        <source>The workbook is damaged and cannot be read.</source>
        <translation>工作簿已损坏，无法读取。</translation>
    </message>
    <message>
        <source>Excel 97-2003 workbooks are read by %1, which is missing beside the program.</source>
        <translation>Excel 97-2003 工作簿由 %1 读取，但程序所在的文件夹中没有该程序。</translation>
    </message>
    <message>
        <source>Excel 97-2003 workbooks are read by %1, which could not be started.</source>
        <translation>Excel 97-2003 工作簿由 %1 读取，但该程序无法启动。</translation>
    </message>
    <message>
        <source>Open File Failed.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>The table is too large to be imported.</source>
        <translation>表格太大，无法导入。</translation>
    </message>
    <message>
        <source>Please Close the Current File.</source>
        <translation>请先关闭当前文件。</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; cannot be read.</source>
        <translation>无法读取工作表“%1”。</translation>
    </message>
    <message>
        <source>The workbook could not be read in time: its reader stopped answering and was ended. The file may be damaged.</source>
        <translation>未能及时读取工作簿：其读取程序停止响应，已被终止。该文件可能已损坏。</translation>
    </message>
    <message>
        <source>The workbook could not be read: its reader was killed before it had answered.</source>
        <translation>无法读取工作簿：其读取程序在给出结果之前被强行终止。</translation>
    </message>
    <message>
        <source>The reading of the workbook was cancelled.</source>
        <translation>已取消读取工作簿。</translation>
    </message>
</context>
<context>
    <name>XlsxSheetGrid</name>
    <message>
        <source>The workbook cannot be read: %1</source>
        <translation>无法读取工作簿：%1</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取工作表“%1”：%2</translation>
    </message>
    <message>
        <source>The table is too large to be imported.</source>
        <translation>表格太大，无法导入。</translation>
    </message>
</context>
<context>
    <name>ZipPackage</name>
    <message>
        <source>not a zip archive (or it cannot be opened)</source>
        <translation>不是 zip 压缩文件（或无法打开）</translation>
    </message>
    <message>
        <source>the part %1 is missing</source>
        <translation>缺少部件 %1</translation>
    </message>
    <message>
        <source>the directory entry of %1 is damaged</source>
        <translation>%1 的目录项已损坏</translation>
    </message>
    <message>
        <source>the part %1 is too large (%2 bytes uncompressed, at most %3 accepted)</source>
        <translation>部件 %1 太大（解压后 %2 字节，最多允许 %3 字节）</translation>
    </message>
    <message>
        <source>the part %1 uses an unsupported compression method</source>
        <translation>部件 %1 使用了不支持的压缩方法</translation>
    </message>
    <message>
        <source>the part %1 cannot be read (encrypted or damaged)</source>
        <translation>无法读取部件 %1（已加密或已损坏）</translation>
    </message>
    <message>
        <source>the part %1 is damaged</source>
        <translation>部件 %1 已损坏</translation>
    </message>
    <message>
        <source>the part %1 would inflate to %L2 bytes, more than %3 times the size of the file (at most %L4 bytes can be read)</source>
        <translation>部件 %1 解压后将达 %L2 字节，超过文件大小的 %3 倍（最多可读取 %L4 字节）</translation>
    </message>
</context>
<context>
    <name>axisXPropertyWidget</name>
    <message>
        <source>Enable X-axis</source>
        <translation>显示X轴</translation>
    </message>
    <message>
        <source>X-axis</source>
        <translation>X轴</translation>
    </message>
    <message>
        <source>Font(X-axis)</source>
        <translation>字体(X轴)</translation>
    </message>
    <message>
        <source>Font(X-axis Title)</source>
        <translation>字体(X轴标题)</translation>
    </message>
</context>
<context>
    <name>axisXPropertyWidget_3D</name>
    <message>
        <source>X-axis</source>
        <translation>X轴</translation>
    </message>
    <message>
        <source>X-axis Visible</source>
        <translation>显示X轴标题</translation>
    </message>
    <message>
        <source>Font(X-axis)</source>
        <translation>字体(X轴)</translation>
    </message>
</context>
<context>
    <name>axisYPropertyWidget</name>
    <message>
        <source>Enable Y-axis</source>
        <translation>显示Y轴</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Y轴</translation>
    </message>
    <message>
        <source>Font(Y-axis)</source>
        <translation>字体(Y轴)</translation>
    </message>
    <message>
        <source>Font(Y-axis Title)</source>
        <translation>字体(Y轴标题)</translation>
    </message>
</context>
<context>
    <name>axisYPropertyWidget_3D</name>
    <message>
        <source>Y-axis</source>
        <translation>Y轴</translation>
    </message>
    <message>
        <source>Y-axis Visible</source>
        <translation>显示Y轴标题</translation>
    </message>
    <message>
        <source>Font(Y-axis)</source>
        <translation>字体(Y轴)</translation>
    </message>
</context>
<context>
    <name>axisZPropertyWidget_3D</name>
    <message>
        <source>Z-axis</source>
        <translation>Z轴</translation>
    </message>
    <message>
        <source>Z-axis Visible</source>
        <translation>显示Z轴标题</translation>
    </message>
    <message>
        <source>Font(Z-axis)</source>
        <translation>字体(Z轴)</translation>
    </message>
</context>
<context>
    <name>basicParaDlg</name>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Included Variables by Force</source>
        <translation>强制包含的变量</translation>
    </message>
    <message>
        <source>Excluded Variables by Force</source>
        <translation>强制排除的变量</translation>
    </message>
    <message>
        <source>Maximum Number of Variables</source>
        <translation>最大变量数</translation>
    </message>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
</context>
<context>
    <name>batchDlg</name>
    <message>
        <source>Datasets and Batch Selection</source>
        <translation>数据集与批处理选择</translation>
    </message>
    <message>
        <source>Batch Selection</source>
        <translation>批处理选择</translation>
    </message>
    <message>
        <source>Dependent Variable y</source>
        <translation>因变量 y</translation>
    </message>
    <message>
        <source>Dependent Variable y Selection</source>
        <translation>因变量 y 选择</translation>
    </message>
    <message>
        <source>(The First y (y1) will be Applied for Variable Selection or OSC Pre-treatment etc., if Involved.)</source>
        <translation>（如涉及波段选择或 OSC 预处理等，将使用第一个 y (y1)。）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Training Set Selection</source>
        <translation>训练集选择</translation>
    </message>
    <message>
        <source>Validation Set Selection</source>
        <translation>验证集选择</translation>
    </message>
    <message>
        <source>Prediction Set Selection</source>
        <translation>预测集选择</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Apply Batch</source>
        <translation>应用批处理</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Data Size not Matched!</source>
        <translation>数据尺寸不匹配！</translation>
    </message>
    <message>
        <source>Data Length of Row and Column must be both Larger than 2.</source>
        <translation>数据的行数和列数都必须大于 2。</translation>
    </message>
    <message>
        <source>Data Length of Row and Column must be both Larger than 1.</source>
        <translation>数据的行数和列数都必须大于 1。</translation>
    </message>
    <message>
        <source>Please Complete the Table for Cross-validation First.</source>
        <translation>请先完成交叉验证表。</translation>
    </message>
    <message>
        <source>Please Select Dependent Variable y First.</source>
        <translation>请先选择因变量 y。</translation>
    </message>
    <message>
        <source>Please Check Data Length of Dependent Variable y.</source>
        <translation>请检查因变量 y 的个数。</translation>
    </message>
    <message>
        <source>The Training Set cannot be Empty.</source>
        <translation>训练集不能为空。</translation>
    </message>
    <message>
        <source>Data Size for Training and Validation not Matched!</source>
        <translation>训练集与验证集的数据尺寸不匹配！</translation>
    </message>
    <message>
        <source>Data Size for Training and Prediction not Matched!</source>
        <translation>训练集与预测集的数据尺寸不匹配！</translation>
    </message>
    <message>
        <source>The Number of Samples should be Larger than the Number of Variables.</source>
        <translation>样本数应大于变量数。</translation>
    </message>
    <message>
        <source>Calculation in Failure.</source>
        <translation>计算失败。</translation>
    </message>
</context>
<context>
    <name>classifiationValidationDlg</name>
    <message>
        <source>Validation</source>
        <translation>验证</translation>
    </message>
</context>
<context>
    <name>dataReport</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Data Transpose (to Table)</source>
        <translation>数据转置（表格）</translation>
    </message>
    <message>
        <source>Current Item Information</source>
        <translation>当前项信息</translation>
    </message>
    <message>
        <source>Current Item Title</source>
        <translation>当前项说明</translation>
    </message>
    <message>
        <source>Report Items Selection</source>
        <translation>报告项选择</translation>
    </message>
    <message>
        <source>Report Header Setting.</source>
        <translation>报告表头设置</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>Purpose for Data Processing.</source>
        <translation>数据处理目的：</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Report Generation</source>
        <translation>报告生成</translation>
    </message>
    <message>
        <source>Tables Added in the Report.</source>
        <translation>报告中添加的表：</translation>
    </message>
    <message>
        <source>Row Length</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>Column Length</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Plots Added in the Report.</source>
        <translation>报告中添加的图：</translation>
    </message>
    <message>
        <source>Report Generation in Progress, Please Wait...</source>
        <translation>正在生成报告，请稍候……</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Report Generation Success!</source>
        <translation>报告生成成功！</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Report Generation Failed!</source>
        <translation>报告生成失败！</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Outliers sample index: </source>
        <translation>异常样本序号：</translation>
    </message>
    <message>
        <source>Outliers Detection Score Plot</source>
        <translation>异常检测得分图</translation>
    </message>
    <message>
        <source>Calibration Set sample index: </source>
        <translation>校正集样本序号：</translation>
    </message>
    <message>
        <source>Validation Set sample index: </source>
        <translation>验证集样本序号：</translation>
    </message>
    <message>
        <source>Sample Division Score Plot</source>
        <translation>样本划分得分图</translation>
    </message>
    <message>
        <source>Pretreatment steps:</source>
        <translation>预处理步骤：</translation>
    </message>
    <message>
        <source>Variable selection steps:</source>
        <translation>变量选择步骤：</translation>
    </message>
    <message>
        <source>Selected variable index: </source>
        <translation>所选变量序号：</translation>
    </message>
    <message>
        <source>No variables selected</source>
        <translation>未选择变量</translation>
    </message>
    <message>
        <source>Model Summary</source>
        <translation>模型概要</translation>
    </message>
    <message>
        <source>Model Scores plot</source>
        <translation>模型得分图</translation>
    </message>
    <message>
        <source>Model Predicted vs. Reference</source>
        <translation>模型预测值与参考值</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>External Validation</source>
        <translation>外部验证</translation>
    </message>
    <message>
        <source>Prediction</source>
        <translation>预测</translation>
    </message>
</context>
<context>
    <name>database</name>
    <message>
        <source>DataBase</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>无法打开数据库</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.
This example needs SQLite support. Please read the Qt SQL driver documentation for information how to build it.

Click Cancel to exit.</source>
        <translation>无法建立数据库连接。
需要 SQLite 支持，请参阅 Qt SQL 驱动文档了解如何构建。

点击取消退出。</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>记录时间</translation>
    </message>
    <message>
        <source>Data Quality</source>
        <translation>数据质量</translation>
    </message>
    <message>
        <source>Instrumental Name</source>
        <translation>仪器名称</translation>
    </message>
    <message>
        <source>Sample Name</source>
        <translation>样本名称</translation>
    </message>
    <message>
        <source>Experimental Condition</source>
        <translation>实验条件</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Note 1</source>
        <translation>备注 1</translation>
    </message>
    <message>
        <source>Note 2</source>
        <translation>备注 2</translation>
    </message>
    <message>
        <source>Note 3</source>
        <translation>备注 3</translation>
    </message>
    <message>
        <source>Match Part</source>
        <translation>部分匹配</translation>
    </message>
    <message>
        <source>Match all</source>
        <translation>全部匹配</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Add to Basic Table</source>
        <translation>添加到基础表</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>导入数据</translation>
    </message>
    <message>
        <source>Search Field</source>
        <translation>查找字段</translation>
    </message>
    <message>
        <source>Find what</source>
        <translation>查找内容</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Average Processing.</source>
        <translation>平均处理</translation>
    </message>
    <message>
        <source>Data Preview</source>
        <translation>数据预览</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Records Deleted in Failure!</source>
        <translation>记录删除失败！</translation>
    </message>
    <message>
        <source>Database Opened in Failure.</source>
        <translation>数据库打开失败。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Data Inserted in Failure.</source>
        <translation>数据插入失败。</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Txt Files(*.txt)</source>
        <translation>文本文件(*.txt)</translation>
    </message>
</context>
<context>
    <name>databaseLoadFromFile</name>
    <message>
        <source>Please Input the File Folder Path Directly.</source>
        <translation>请直接输入文件夹路径。</translation>
    </message>
    <message>
        <source>Current File Name</source>
        <translation>当前文件名</translation>
    </message>
    <message>
        <source>Excel File</source>
        <translation>Excel 文件</translation>
    </message>
    <message>
        <source>Data Transpose</source>
        <translation>数据转置</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>分号</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔符</translation>
    </message>
    <message>
        <source>Delete Header</source>
        <translation>删除表头</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>No Chemical Coordinate Included and a Mathematical One Generated automatically.</source>
        <translation>不含化学坐标，自动生成数学坐标。</translation>
    </message>
    <message>
        <source>Chemical Coordinate Included and Input the Location Manually.</source>
        <translation>含化学坐标，手动输入其位置。</translation>
    </message>
    <message>
        <source>No Chemical Coordinate Included and Experimental Conditions Input Manually to Produce it.</source>
        <translation>不含化学坐标，手动输入实验条件生成化学坐标。</translation>
    </message>
    <message>
        <source>Chemical Coordinate Location</source>
        <translation>化学坐标位置</translation>
    </message>
    <message>
        <source>Starting of Chemical Coordinate</source>
        <translation>化学坐标起始值</translation>
    </message>
    <message>
        <source>End of Chemical Coordinate</source>
        <translation>化学坐标终止值</translation>
    </message>
    <message>
        <source>Record Name</source>
        <translation>记录名称</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>Sample Name</source>
        <translation>样本名称</translation>
    </message>
    <message>
        <source>Data Quality</source>
        <translation>数据质量</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>记录时间</translation>
    </message>
    <message>
        <source>Experimental Condition</source>
        <translation>实验条件</translation>
    </message>
    <message>
        <source>Instrumental Class</source>
        <translation>仪器类别</translation>
    </message>
    <message>
        <source>Instrumental Name</source>
        <translation>仪器名称</translation>
    </message>
    <message>
        <source>Instrumental Model</source>
        <translation>仪器型号</translation>
    </message>
    <message>
        <source>Note1</source>
        <translation>备注1</translation>
    </message>
    <message>
        <source>Note2</source>
        <translation>备注2</translation>
    </message>
    <message>
        <source>Note3</source>
        <translation>备注3</translation>
    </message>
    <message>
        <source>Number of Data Point</source>
        <translation>数据点数</translation>
    </message>
    <message>
        <source>Minimum Value of Data X</source>
        <translation>X 数据最小值</translation>
    </message>
    <message>
        <source>Maximum Value of Data X</source>
        <translation>X 数据最大值</translation>
    </message>
    <message>
        <source>Minimum Value of Data y</source>
        <translation>y 数据最小值</translation>
    </message>
    <message>
        <source>Maximum Value of Data y</source>
        <translation>y 数据最大值</translation>
    </message>
    <message>
        <source>Remark Mean Data</source>
        <translation>平均数据标记</translation>
    </message>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Ignore the Current File</source>
        <translation>忽略当前文件</translation>
    </message>
    <message>
        <source>Current Setting used to all Files</source>
        <translation>当前设置用于所有文件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>导入数据</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>The file is too large to be previewed.</source>
        <translation>文件太大，无法预览。</translation>
    </message>
    <message>
        <source>The file holds no readable table.</source>
        <translation>该文件中没有可读取的表格。</translation>
    </message>
    <message>
        <source>Current File Opened in Failure!</source>
        <translation>当前文件打开失败！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please Check the number of the deleted rows.</source>
        <translation>请检查删除的行数。</translation>
    </message>
    <message>
        <source>Please Check the number of the deleted cols.</source>
        <translation>请检查删除的列数。</translation>
    </message>
    <message>
        <source>DataBase Opened in Failure!</source>
        <translation>数据库打开失败！</translation>
    </message>
    <message>
        <source>Illegal X-axis Found!</source>
        <translation>发现非法的 X 轴！</translation>
    </message>
    <message>
        <source>Data Inserted in Failure.</source>
        <translation>数据插入失败。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>The reading of %1 was cancelled.</source>
        <translation>已取消读取 %1。</translation>
    </message>
    <message>
        <source>The reading of %1 was cancelled. Nothing was stored.</source>
        <translation>已取消读取 %1。未保存任何记录。</translation>
    </message>
</context>
<context>
    <name>defaultParaDlg</name>
    <message>
        <source>Default Parameter</source>
        <translation>默认参数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Data Load from File</source>
        <translation>从文件加载</translation>
    </message>
    <message>
        <source>Default Parameters Setting.</source>
        <translation>默认参数设置</translation>
    </message>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>No Parameters Included in this Method!</source>
        <translation>此方法不含参数！</translation>
    </message>
    <message>
        <source>This is a File Fold</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation>默认参数</translation>
    </message>
    <message>
        <source>Default Parameter File (*.ZKD)</source>
        <translation>默认参数文件 (*.ZKD)</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>File Opened in Failure!</source>
        <translation>文件打开失败！</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>File Saved Success!</source>
        <translation>文件保存成功！</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Invalid File Format!</source>
        <translation>无效的文件格式！</translation>
    </message>
</context>
<context>
    <name>dialogfind</name>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Find what</source>
        <translation>查找内容</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>findAndReplaceTabDlg</name>
    <message>
        <source>Find what</source>
        <translation>查找内容</translation>
    </message>
    <message>
        <source>Find(&amp;D)</source>
        <translation>查找(&amp;D)</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Find all</source>
        <translation>全部查找</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Replaced with</source>
        <translation>替换为</translation>
    </message>
    <message>
        <source>Replace(&amp;P)</source>
        <translation>替换(&amp;P)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Data Name</source>
        <translation>数据名称</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>freezeMatrixSubSetTableWidget</name>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>No Found!</source>
        <translation>未找到！</translation>
    </message>
    <message>
        <source>Row Count</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Skip to Which Row</source>
        <translation>跳转到哪一行</translation>
    </message>
    <message>
        <source>Column Count</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>Skip to Which Column</source>
        <translation>跳转到哪一列</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Find(&amp;F)</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>Skip(&amp;S)</source>
        <translation>跳转(&amp;S)</translation>
    </message>
    <message>
        <source>Skip To Row</source>
        <translation>跳转到行</translation>
    </message>
    <message>
        <source>Skip to Column</source>
        <translation>跳转到列</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy with Header</source>
        <translation>连同表头复制</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>插入列</translation>
    </message>
</context>
<context>
    <name>gramsspc</name>
    <message>
        <source>No file name.</source>
        <translation>没有文件名。</translation>
    </message>
    <message>
        <source>Not an SPC file: %1</source>
        <translation>不是 SPC 文件：%1</translation>
    </message>
    <message>
        <source>Not an SPC file (version byte %1): %2</source>
        <translation>不是 SPC 文件（版本字节 %1）：%2</translation>
    </message>
    <message>
        <source>Corrupt SPC file (short header): %1</source>
        <translation>SPC 文件已损坏（文件头过短）：%1</translation>
    </message>
    <message>
        <source>Unexpected SPC file type: %1</source>
        <translation>不支持的 SPC 文件类型：%1</translation>
    </message>
    <message>
        <source>Corrupt SPC file (equal first and last X): %1</source>
        <translation>SPC 文件已损坏（首末 X 值相同）：%1</translation>
    </message>
    <message>
        <source>Corrupt SPC file (no points): %1</source>
        <translation>SPC 文件已损坏（没有数据点）：%1</translation>
    </message>
    <message>
        <source>Corrupt SPC file (subfiles reach past the end): %1</source>
        <translation>SPC 文件已损坏（子文件超出文件末尾）：%1</translation>
    </message>
    <message>
        <source>Corrupt SPC file (subfile header past the end): %1</source>
        <translation>SPC 文件已损坏（子文件头超出文件末尾）：%1</translation>
    </message>
    <message>
        <source>Corrupt SPC file (subfile without points): %1</source>
        <translation>SPC 文件已损坏（子文件没有数据点）：%1</translation>
    </message>
    <message>
        <source>Corrupt SPC file (subfile past the end): %1</source>
        <translation>SPC 文件已损坏（子文件超出文件末尾）：%1</translation>
    </message>
    <message>
        <source>Corrupt SPC file in old format (short header): %1</source>
        <translation>旧格式 SPC 文件已损坏（文件头过短）：%1</translation>
    </message>
    <message>
        <source>Corrupt SPC file in old format (equal first and last X): %1</source>
        <translation>旧格式 SPC 文件已损坏（首末 X 值相同）：%1</translation>
    </message>
    <message>
        <source>Corrupt SPC file in old format (point count): %1</source>
        <translation>旧格式 SPC 文件已损坏（数据点数错误）：%1</translation>
    </message>
    <message>
        <source>Corrupt SPC file in old format (data past the end): %1</source>
        <translation>旧格式 SPC 文件已损坏（数据超出文件末尾）：%1</translation>
    </message>
</context>
<context>
    <name>group_box</name>
    <message>
        <source>Data Files</source>
        <translation>数据文件</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>工作表</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>当前文件</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>分号</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>转置</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔符</translation>
    </message>
    <message>
        <source>Ignore Leading Lines</source>
        <translation>忽略起始行</translation>
    </message>
    <message>
        <source>Names in Leading Lines</source>
        <translation>起始行中的名称</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>No Chemical Coordinate</source>
        <translation>无化学坐标</translation>
    </message>
    <message>
        <source>Chemical Coordinate in a Row</source>
        <translation>化学坐标在某一行</translation>
    </message>
    <message>
        <source>Chemical Coordinate Typed In</source>
        <translation>手动输入化学坐标</translation>
    </message>
    <message>
        <source>Row of the Chemical Coordinate</source>
        <translation>化学坐标所在行</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>终点</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Chemical Coordinate of the File</source>
        <translation>文件的化学坐标</translation>
    </message>
    <message>
        <source>Targeted Coordinate</source>
        <translation>目标坐标</translation>
    </message>
    <message>
        <source>Applied Coordinate</source>
        <translation>已应用坐标</translation>
    </message>
    <message>
        <source>Chemical Coordinate before Each Spectrum</source>
        <translation>每条光谱前均有化学坐标</translation>
    </message>
    <message>
        <source>Skip the Current File</source>
        <translation>跳过当前文件</translation>
    </message>
    <message>
        <source>Apply to All Files</source>
        <translation>应用于全部文件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>The file is too large to be previewed.</source>
        <translation>文件太大，无法预览。</translation>
    </message>
    <message>
        <source>Open file &apos;%1&apos; failed</source>
        <translation>打开文件“%1”失败</translation>
    </message>
    <message>
        <source>Please Input Targeted Parameters for Data Interpolation (including Starting and End Values of Chemical Coordinate, and Number of Data Point).</source>
        <translation>请输入数据插值的目标参数（包括化学坐标的起始值、终止值及数据点数）。</translation>
    </message>
    <message>
        <source>Blank Setting Replaced by the Targeted Parameters for Data Interpolation.</source>
        <translation>空白设置已由数据插值的目标参数替代。</translation>
    </message>
    <message>
        <source>Data Length not Matched!</source>
        <translation>数据长度不匹配！</translation>
    </message>
    <message>
        <source>Errors Happen, Skip it to the Next File?</source>
        <translation>发生错误，是否跳至下一个文件？</translation>
    </message>
    <message>
        <source>Data Length not Matched, Skip it to the Next File?</source>
        <translation>数据长度不匹配，是否跳至下一个文件？</translation>
    </message>
    <message>
        <source>Chemical Coordinate of the Current File is Illegal. whether to Make the First Row as New Coordinate?</source>
        <translation>当前文件的化学坐标不合法，是否将第一行作为新坐标？</translation>
    </message>
    <message>
        <source>No Chemical Coordinate Included in the Current File, Skip it the Next One?</source>
        <translation>当前文件不含化学坐标，是否跳过并处理下一个？</translation>
    </message>
</context>
<context>
    <name>inputYdlg</name>
    <message>
        <source>Append Y</source>
        <translation>追加 Y</translation>
    </message>
    <message>
        <source>Delete Y</source>
        <translation>删除 Y</translation>
    </message>
    <message>
        <source>Paste Y</source>
        <translation>粘贴 Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Adjust the sample order and input Y values</source>
        <translation>调整样本顺序并输入 Y 值</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>The size Sample Names doesn&apos;t match</source>
        <translation>样本名称的数量不匹配</translation>
    </message>
    <message>
        <source>The size Sample Names is empty</source>
        <translation>样本名称为空</translation>
    </message>
    <message>
        <source>Every N samples are averaged:</source>
        <translation>每 N 个样本取平均：</translation>
    </message>
    <message>
        <source>PCA model do not need Y.</source>
        <translation>PCA 模型不需要 Y。</translation>
    </message>
    <message>
        <source>PLS2 model need two or more columns Y.</source>
        <translation>PLS2 模型需要两列或更多列 Y。</translation>
    </message>
    <message>
        <source>Need one column Y.</source>
        <translation>需要一列 Y。</translation>
    </message>
    <message>
        <source>Only need one column Y.</source>
        <translation>只需要一列 Y。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Invalid Y value at cell(%1, %2).</source>
        <translation>单元格(%1, %2)的 Y 值无效。</translation>
    </message>
    <message>
        <source>Classification model need all Y is integer.</source>
        <translation>分类模型要求所有 Y 均为整数。</translation>
    </message>
</context>
<context>
    <name>insertDataMatrixDlg</name>
    <message>
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Identical Matrix</source>
        <translation>单位矩阵</translation>
    </message>
    <message>
        <source>Random Value (0-1)</source>
        <translation>随机值 (0-1)</translation>
    </message>
    <message>
        <source>Random Value (Gaussian)</source>
        <translation>随机值（高斯分布）</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>常数</translation>
    </message>
    <message>
        <source>Serial Numbers in Row</source>
        <translation>按行序号</translation>
    </message>
    <message>
        <source>Serial Numbers in Column</source>
        <translation>按列序号</translation>
    </message>
    <message>
        <source>Row Number</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Column Number</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>Data Type Selection</source>
        <translation>数据类型选择</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Insert Data</source>
        <translation>插入数据</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>内存不足！</translation>
    </message>
</context>
<context>
    <name>loadDataFromASCIIDlg</name>
    <message>
        <source>Chemical Coordinate Setting.</source>
        <translation>化学坐标设置</translation>
    </message>
    <message>
        <source>Load Data from ASCII File</source>
        <translation>从文本文件导入数据</translation>
    </message>
    <message>
        <source>Basic Setting.</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Data Transpose</source>
        <translation>数据转置</translation>
    </message>
</context>
<context>
    <name>loadDataFromBase2Tab</name>
    <message>
        <source>LoadDataFromBase</source>
        <translation>从数据库导入数据</translation>
    </message>
    <message>
        <source>Samples for Processing.</source>
        <translation>待处理样本</translation>
    </message>
    <message>
        <source>X-axis Generation</source>
        <translation>X 轴生成</translation>
    </message>
    <message>
        <source>Add Mathmatical Coordinate automatically (without Chemical Coordinate</source>
        <translation>自动添加数学坐标（无化学坐标）</translation>
    </message>
    <message>
        <source>Select Chemical Coordinate from Raw Data (Included)</source>
        <translation>从原始数据中选择化学坐标（已包含）</translation>
    </message>
    <message>
        <source>Generate Chemical Coordinate Manually (according to Experimental Conditions)</source>
        <translation>手动生成化学坐标（按实验条件）</translation>
    </message>
    <message>
        <source>Chemical Coordinate Location</source>
        <translation>化学坐标位置</translation>
    </message>
    <message>
        <source>Starting Value of Chemical Coordinate</source>
        <translation>化学坐标起始值</translation>
    </message>
    <message>
        <source>End Value of Chemical Coordinate</source>
        <translation>化学坐标终止值</translation>
    </message>
    <message>
        <source>Number of Data Points</source>
        <translation>数据点数</translation>
    </message>
    <message>
        <source>Chemical Coordinate of Current File</source>
        <translation>当前文件的化学坐标</translation>
    </message>
    <message>
        <source>Targeted Parameters after Data Interpolation</source>
        <translation>插值后的目标参数</translation>
    </message>
    <message>
        <source>Data Preview</source>
        <translation>数据预览</translation>
    </message>
    <message>
        <source>Additional Settings</source>
        <translation>附加设置</translation>
    </message>
    <message>
        <source>Ignore the Current File</source>
        <translation>忽略当前文件</translation>
    </message>
    <message>
        <source>Settings Used to all Samples</source>
        <translation>设置用于所有样本</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Errors Happen, Please Check the Parameters!</source>
        <translation>发生错误，请检查参数！</translation>
    </message>
    <message>
        <source>The Records could not be Added to the Table.</source>
        <translation>记录未能添加到表中。</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>No Chemical Coordinate in the Current File, whether to Skip it?</source>
        <translation>当前文件中没有化学坐标，是否跳过？</translation>
    </message>
    <message>
        <source>Data Length of the Current Sample don&apos;t Match the Existing Samples in Basic Table</source>
        <translation>当前样本的数据长度与基础表中已有样本不一致</translation>
    </message>
    <message>
        <source>Errors Happen, whether to Use the the First Row as Chemical Coordinate to Continue?</source>
        <translation>发生错误，是否使用第一行作为化学坐标继续？</translation>
    </message>
    <message>
        <source>No Chemical Coordinate Found, whether to Use Information of the Current File automatically?</source>
        <translation>未找到化学坐标，是否自动使用当前文件的信息？</translation>
    </message>
    <message>
        <source>Chemical Coordinate Location is Illegal, whether to Ignore the Setting to Continue (without Chemical Coordinate)?</source>
        <translation>化学坐标位置非法，是否忽略该设置继续（无化学坐标）？</translation>
    </message>
    <message>
        <source>Errors Happen, whether to Skip the Current File?</source>
        <translation>发生错误，是否跳过当前文件？</translation>
    </message>
    <message>
        <source>The Current Basic Table Isn&apos;t Contain X Axis! Do You Want To Skip The File ?</source>
        <translation>当前基础表不含 X 轴！是否跳过该文件？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>loadDataFromExcelDlg</name>
    <message>
        <source>Parameters Setting for Data Length Correction</source>
        <translation>数据长度校正参数设置</translation>
    </message>
    <message>
        <source>Load Excel Data File</source>
        <translation>导入 Excel 数据文件</translation>
    </message>
    <message>
        <source>Basic Setting.</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Data Transpose</source>
        <translation>数据转置</translation>
    </message>
    <message>
        <source>Select Sheet in Excel File</source>
        <translation>选择 Excel 文件中的工作表</translation>
    </message>
</context>
<context>
    <name>loadDataFromExcelDlg2</name>
    <message>
        <source>Load Excel Data File</source>
        <translation>导入 Excel 数据文件</translation>
    </message>
    <message>
        <source>Load Ascii Data File</source>
        <translation>导入文本数据文件</translation>
    </message>
    <message>
        <source>Basic Setting.</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Select Sheet in Excel File</source>
        <translation>选择 Excel 文件中的工作表</translation>
    </message>
    <message>
        <source>Data Transpose</source>
        <translation>数据转置</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>分号</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>坐标轴</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>样本</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>Delete Row/Col</source>
        <translation>删除行/列</translation>
    </message>
    <message>
        <source>Insert Sample Index</source>
        <translation>插入样本序号</translation>
    </message>
    <message>
        <source>Insert Variable Index</source>
        <translation>插入变量序号</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>插入行</translation>
    </message>
    <message>
        <source>Insert Col</source>
        <translation>插入列</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Data Preview</source>
        <translation>数据预览</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Please input the Separator at first.</source>
        <translation>请先输入分隔符。</translation>
    </message>
    <message>
        <source>Sample Names</source>
        <translation>样本名称</translation>
    </message>
    <message>
        <source>Y Variable</source>
        <translation>Y 变量</translation>
    </message>
    <message>
        <source>X Variable</source>
        <translation>X 变量</translation>
    </message>
    <message>
        <source>Delete column</source>
        <translation>删除列</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>插入列</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>升序排列</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>降序排列</translation>
    </message>
    <message>
        <source>Variable Names</source>
        <translation>变量名称</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>插入行</translation>
    </message>
    <message>
        <source>Shift Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Shift Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Average Samples</source>
        <translation>样本平均</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Insert rows</source>
        <translation>插入行</translation>
    </message>
    <message>
        <source>The number of rows to insert:</source>
        <translation>要插入的行数：</translation>
    </message>
    <message>
        <source>Insert columns</source>
        <translation>插入列</translation>
    </message>
    <message>
        <source>The number of columns to insert:</source>
        <translation>要插入的列数：</translation>
    </message>
    <message>
        <source>Row %1 is name row, can&apos;t be averaged.</source>
        <translation>第 %1 行是名称行，不能平均。</translation>
    </message>
    <message>
        <source>Row %1 has been excluded, can&apos;t be averaged.</source>
        <translation>第 %1 行已被排除，不能平均。</translation>
    </message>
    <message>
        <source>Row %1 is axis row, can&apos;t be averaged.</source>
        <translation>第 %1 行是坐标轴行，不能平均。</translation>
    </message>
    <message>
        <source>Every N samples are averaged:</source>
        <translation>每 N 个样本取平均：</translation>
    </message>
</context>
<context>
    <name>loadDataFromMatlabDlg</name>
    <message>
        <source>Load Mat File</source>
        <translation>导入 MAT 文件</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>转置</translation>
    </message>
    <message>
        <source>X Variable</source>
        <translation>X 变量</translation>
    </message>
    <message>
        <source>Y Variable</source>
        <translation>Y 变量</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>坐标轴</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Please set the X variable first</source>
        <translation>请先设置 X 变量</translation>
    </message>
    <message>
        <source>The X variable readed is empty</source>
        <translation>读取的 X 变量为空</translation>
    </message>
    <message>
        <source>The Y variable readed is empty</source>
        <translation>读取的 Y 变量为空</translation>
    </message>
    <message>
        <source>The axis data readed is empty</source>
        <translation>读取的坐标轴数据为空</translation>
    </message>
    <message>
        <source>The length of the Y variable is not the same as the number of samples</source>
        <translation>Y 变量的长度与样本数不一致</translation>
    </message>
    <message>
        <source>The length of the axis is not the same as the number of X variables</source>
        <translation>坐标轴的长度与 X 变量数不一致</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Var. Name</source>
        <translation>变量名</translation>
    </message>
    <message>
        <source>Load data failed.</source>
        <translation>导入数据失败。</translation>
    </message>
    <message>
        <source>The file cannot be read as a MATLAB file.</source>
        <translation>该文件无法作为 MATLAB 文件读取。</translation>
    </message>
    <message>
        <source>The file holds no numeric matrix that can be imported.</source>
        <translation>该文件中没有可导入的数值矩阵。</translation>
    </message>
    <message>
        <source>The name of the variable %1 cannot be read as text: it is shown by its bytes.</source>
        <translation>变量 %1 的名称无法作为文本读取：按其字节显示。</translation>
    </message>
    <message>
        <source>The variable %1 has %2 pages of %3 × %4 values: only the first page is read.</source>
        <translation>变量 %1 有 %2 页 %3 × %4 的数值：只读取第一页。</translation>
    </message>
</context>
<context>
    <name>loadDataFromSpaDlg</name>
    <message>
        <source>Load SPA File</source>
        <translation>导入 SPA 文件</translation>
    </message>
    <message>
        <source>its axis and its values differ in length</source>
        <translation>其坐标轴与数值的长度不同</translation>
    </message>
    <message>
        <source>its point count differs from the first file&apos;s</source>
        <translation>其数据点数与第一个文件不同</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
</context>
<context>
    <name>loadDataFromSpcDlg</name>
    <message>
        <source>Load SPC File</source>
        <translation>导入 SPC 文件</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please check one file at least.</source>
        <translation>请至少勾选一个文件。</translation>
    </message>
    <message>
        <source>Sample Name</source>
        <translation>样本名称</translation>
    </message>
    <message>
        <source>Import cancelled.</source>
        <translation>导入已取消。</translation>
    </message>
</context>
<context>
    <name>loadDataFromTab</name>
    <message>
        <source>Table Information</source>
        <translation>表信息</translation>
    </message>
    <message>
        <source>Table with x-axis</source>
        <translation>含 x 轴的表</translation>
    </message>
    <message>
        <source>No Chemical Axis Included!</source>
        <translation>不含化学轴！</translation>
    </message>
    <message>
        <source>Table Definition</source>
        <translation>表定义</translation>
    </message>
    <message>
        <source>Table Name</source>
        <translation>表名</translation>
    </message>
    <message>
        <source>Chemical Axis</source>
        <translation>化学轴</translation>
    </message>
    <message>
        <source>Record Name</source>
        <translation>记录名称</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>Sample Name</source>
        <translation>样本名称</translation>
    </message>
    <message>
        <source>Data Quality</source>
        <translation>数据质量</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>记录时间</translation>
    </message>
    <message>
        <source>Experimental Condition</source>
        <translation>实验条件</translation>
    </message>
    <message>
        <source>Instrumental tCategory</source>
        <translation>仪器类别</translation>
    </message>
    <message>
        <source>Instrumental Name</source>
        <translation>仪器名称</translation>
    </message>
    <message>
        <source>Instrumental Model</source>
        <translation>仪器型号</translation>
    </message>
    <message>
        <source>Note 1</source>
        <translation>备注 1</translation>
    </message>
    <message>
        <source>Note 2</source>
        <translation>备注 2</translation>
    </message>
    <message>
        <source>Note 3</source>
        <translation>备注 3</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>总点数</translation>
    </message>
    <message>
        <source>Min (x)</source>
        <translation>最小值 (x)</translation>
    </message>
    <message>
        <source>Max (x)</source>
        <translation>最大值 (x)</translation>
    </message>
    <message>
        <source>Min (y)</source>
        <translation>最小值 (y)</translation>
    </message>
    <message>
        <source>Max (y)</source>
        <translation>最大值 (y)</translation>
    </message>
    <message>
        <source>Average Values</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Load Sample Information</source>
        <translation>载入样本信息</translation>
    </message>
    <message>
        <source>Save Sample Information</source>
        <translation>保存样本信息</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>DataBase Opened in Failure!</source>
        <translation>数据库打开失败！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Data Inserted in Failure.</source>
        <translation>数据插入失败。</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Txt files (*.txt);; all Files (*)</source>
        <translation>文本文件 (*.txt);; 所有文件 (*)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>loadFileFromFoldDlg</name>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Data Transpose</source>
        <translation>数据转置</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>分号</translation>
    </message>
    <message>
        <source>Delete Header</source>
        <translation>删除表头</translation>
    </message>
    <message>
        <source>Retain Header</source>
        <translation>保留表头</translation>
    </message>
    <message>
        <source>No Chemical Coordinate Included and a Mathematical One Generated automatically.</source>
        <translation>不含化学坐标，自动生成数学坐标。</translation>
    </message>
    <message>
        <source>Chemical Coordinate Included and Input the Location Manually.</source>
        <translation>含化学坐标，手动输入其位置。</translation>
    </message>
    <message>
        <source>No Chemical Coordinate Included and Experimental Conditions Input Manually to Produce it</source>
        <translation>不含化学坐标，手动输入实验条件生成化学坐标</translation>
    </message>
    <message>
        <source>Variable X and Dependent Variable y in Pair (Mode xyxyxy)</source>
        <translation>自变量 X 与因变量 y 成对排列（xyxyxy 方式）</translation>
    </message>
    <message>
        <source>Ignore the Current File</source>
        <translation>忽略当前文件</translation>
    </message>
    <message>
        <source>The Same Setting Applied to all Files</source>
        <translation>所有文件使用相同设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Please Input the File Folder Path Directly.</source>
        <translation>请直接输入文件夹路径。</translation>
    </message>
    <message>
        <source>File Names for Processing.</source>
        <translation>待处理的文件名。</translation>
    </message>
    <message>
        <source>Sheet Name of the Current Excel File</source>
        <translation>当前Excel文件的工作表名</translation>
    </message>
    <message>
        <source>Other Parameters Setting.</source>
        <translation>其他参数设置</translation>
    </message>
    <message>
        <source>Separator Selection</source>
        <translation>分隔符选择</translation>
    </message>
    <message>
        <source>Row Number</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Column Number</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>Parameters Setting for Data Length Correction</source>
        <translation>数据长度校正参数设置</translation>
    </message>
    <message>
        <source>Chemical Coordinate Location</source>
        <translation>化学坐标位置</translation>
    </message>
    <message>
        <source>Current File Information</source>
        <translation>当前文件信息</translation>
    </message>
    <message>
        <source>Imported Data Information</source>
        <translation>已导入数据信息</translation>
    </message>
    <message>
        <source>Targeted Parameters for Data Interpolation</source>
        <translation>数据插值的目标参数</translation>
    </message>
    <message>
        <source>Starting Value of Chemical Coordinate</source>
        <translation>化学坐标起始值</translation>
    </message>
    <message>
        <source>End Value of Chemical Coordinate</source>
        <translation>化学坐标终止值</translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation>数据长度</translation>
    </message>
    <message>
        <source>Data Preview</source>
        <translation>数据预览</translation>
    </message>
    <message>
        <source>Basic Parameters Setting.</source>
        <translation>基本参数设置。</translation>
    </message>
    <message>
        <source>Load Data from File Folder</source>
        <translation>从文件夹加载数据</translation>
    </message>
    <message>
        <source>Open file &apos;%1&apos; failed</source>
        <translation>打开文件“%1”失败</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>无法打开该文件。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Load Failed</source>
        <translation>加载失败</translation>
    </message>
    <message>
        <source>Incorrect Settings of the Chemical X-axis, Please Check!</source>
        <translation>化学X轴设置不正确，请检查！</translation>
    </message>
    <message>
        <source>Please Check and Re-set the Targeted Parameters.</source>
        <translation>请检查并重新设置目标参数。</translation>
    </message>
    <message>
        <source>Illegal Parameters Found, and Targeted Parameters Applied to Re-set them.</source>
        <translation>发现非法参数，已用目标参数重新设置。</translation>
    </message>
    <message>
        <source>The Current File is Ignored for Processing because of No Matching of Data Size.</source>
        <translation>数据尺寸不匹配，当前文件将被忽略。</translation>
    </message>
    <message>
        <source>No Chemical Coordinate Included in the Current File, Skip it the Next One?</source>
        <translation>当前文件不含化学坐标，是否跳过并处理下一个？</translation>
    </message>
    <message>
        <source>values (%1 spectra of %2 points)</source>
        <translation>数值（%1 条光谱，每条 %2 个点）</translation>
    </message>
    <message>
        <source>The reading of %1 was cancelled.</source>
        <translation>已取消读取 %1。</translation>
    </message>
    <message>
        <source>The reading of %1 was cancelled. Nothing was added to the matrix.</source>
        <translation>已取消读取 %1。未向矩阵添加任何数据。</translation>
    </message>
</context>
<context>
    <name>modifyBatchNodeDlg</name>
    <message>
        <source>Modify Batch</source>
        <translation>修改批处理</translation>
    </message>
    <message>
        <source>Selected Methods</source>
        <translation>已选方法</translation>
    </message>
    <message>
        <source>Batch Selection</source>
        <translation>批处理选择</translation>
    </message>
    <message>
        <source>Added as a New Batch</source>
        <translation>添加为新批处理</translation>
    </message>
</context>
<context>
    <name>pProcess</name>
    <message>
        <source>Create Batch</source>
        <translation>创建批处理</translation>
    </message>
    <message>
        <source>Creat Batch</source>
        <translation>创建批处理</translation>
    </message>
    <message>
        <source>Load Batch</source>
        <translation>加载批处理</translation>
    </message>
    <message>
        <source>Save Batch</source>
        <translation>保存批处理</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>批处理</translation>
    </message>
    <message>
        <source>file (*.ZK.xml)</source>
        <translation>批处理文件 (*.ZK.xml)</translation>
    </message>
    <message>
        <source>File Opened in Failure.</source>
        <translation>文件打开失败。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>File Saved Success.</source>
        <translation>文件保存成功。</translation>
    </message>
    <message>
        <source>Invalid File Format.</source>
        <translation>文件格式无效。</translation>
    </message>
    <message>
        <source>File Loaded Success.</source>
        <translation>文件加载成功。</translation>
    </message>
</context>
<context>
    <name>plot3D</name>
    <message>
        <source>Selected Data</source>
        <translation>选中数据</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
</context>
<context>
    <name>preDerivativeDiffPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Derivative Order</source>
        <translation>导数阶数</translation>
    </message>
</context>
<context>
    <name>preDerivativeGapPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Gap Size</source>
        <translation>间隔大小</translation>
    </message>
    <message>
        <source>Derivative Order</source>
        <translation>导数阶数</translation>
    </message>
    <message>
        <source>nGap must be odd</source>
        <translation>nGap 必须为奇数</translation>
    </message>
</context>
<context>
    <name>preNormalizePropertyDlg</name>
    <message>
        <source>Methods Selection</source>
        <translation>方法选择</translation>
    </message>
    <message>
        <source>Area Normalization</source>
        <translation>面积归一化</translation>
    </message>
    <message>
        <source>Maximum Normalization</source>
        <translation>最大值归一化</translation>
    </message>
    <message>
        <source>Unit Vector Normalization</source>
        <translation>单位向量归一化</translation>
    </message>
    <message>
        <source>Range Normalization</source>
        <translation>极差归一化</translation>
    </message>
    <message>
        <source>Mean Normalization</source>
        <translation>均值归一化</translation>
    </message>
    <message>
        <source>Peak Normalization</source>
        <translation>峰值归一化</translation>
    </message>
</context>
<context>
    <name>preSmoothingMedianFilterPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Window Size Synchronization</source>
        <translation>窗口大小同步</translation>
    </message>
    <message>
        <source>Left Window Size</source>
        <translation>左窗口大小</translation>
    </message>
    <message>
        <source>Right Window Size</source>
        <translation>右窗口大小</translation>
    </message>
</context>
<context>
    <name>preSmoothingPLSPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Lambda Value</source>
        <translation>Lambda 值</translation>
    </message>
    <message>
        <source>Order Difference</source>
        <translation>差分阶数</translation>
    </message>
</context>
<context>
    <name>predictBaseDlg</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Methods Selection for Data Pre-processing.</source>
        <translation>数据预处理方法选择</translation>
    </message>
    <message>
        <source>Applied Model</source>
        <translation>应用模型</translation>
    </message>
    <message>
        <source>Data Selection</source>
        <translation>数据选择</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Prediction</source>
        <translation>预测</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>警告。</translation>
    </message>
    <message>
        <source>No Dependent Variable y Contained in the Current Dataset.</source>
        <translation>当前数据集中不含因变量 y。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation>计算失败</translation>
    </message>
    <message>
        <source>%1 (cannot be repeated on other samples)</source>
        <translation>%1（无法在其他样本上重复）</translation>
    </message>
    <message>
        <source>The data already record this method: it is not applied again.</source>
        <translation>数据已记录此方法：不再重复应用。</translation>
    </message>
    <message>
        <source>The samples hold just the variables this cut keeps: it is not made again.</source>
        <translation>样本恰好含有此截取保留的变量：不再截取。</translation>
    </message>
</context>
<context>
    <name>preferenceSetting</name>
    <message>
        <source>Preference Setting</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Basic Setting.</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>(Valid after Restart.)</source>
        <translation>（重启后生效。）</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Default Path to Open Files</source>
        <translation>默认打开路径</translation>
    </message>
    <message>
        <source>Default Path to Save Files</source>
        <translation>默认保存路径</translation>
    </message>
    <message>
        <source>Parallel Computer Core Num</source>
        <translation>并行计算核数</translation>
    </message>
    <message>
        <source>(Run faster if more core used in parallel computing, but more memory is required.)</source>
        <translation>（并行计算使用的核越多运行越快，但需要更多内存。）</translation>
    </message>
    <message>
        <source>(More memory is required if the x-residual are calculated.)</source>
        <translation>（计算 X 残差需要更多内存。）</translation>
    </message>
    <message>
        <source>Calculate X Residual</source>
        <translation>计算 X 残差</translation>
    </message>
    <message>
        <source>Project Encryption</source>
        <translation>项目加密</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>Purpose of Data Processing.</source>
        <translation>数据处理目的</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Record Name</source>
        <translation>记录名称</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>记录时间</translation>
    </message>
    <message>
        <source>Data Quality</source>
        <translation>数据质量</translation>
    </message>
    <message>
        <source>Instrumental Class</source>
        <translation>仪器类别</translation>
    </message>
    <message>
        <source>Instrumental Name</source>
        <translation>仪器名称</translation>
    </message>
    <message>
        <source>Instrumental Model</source>
        <translation>仪器型号</translation>
    </message>
    <message>
        <source>Sample Name</source>
        <translation>样本名称</translation>
    </message>
    <message>
        <source>Experimental Condition</source>
        <translation>实验条件</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Note1</source>
        <translation>备注1</translation>
    </message>
    <message>
        <source>Note2</source>
        <translation>备注2</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>No Matching of the Two Passwords.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>File Opened in Failure!</source>
        <translation>文件打开失败！</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Project file (*.ZK.xml)</source>
        <translation>项目文件 (*.ZK.xml)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>File Saved Success.</source>
        <translation>文件保存成功。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Project File (*.ZK.xml)</source>
        <translation>项目文件 (*.ZK.xml)</translation>
    </message>
    <message>
        <source>Invalid File Format!</source>
        <translation>无效的文件格式！</translation>
    </message>
    <message>
        <source>Save Path</source>
        <translation>保存路径</translation>
    </message>
    <message>
        <source>Open Path</source>
        <translation>打开路径</translation>
    </message>
</context>
<context>
    <name>pretreatAlimentCOWPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Number of Samples as Reference</source>
        <translation>参考样本序号</translation>
    </message>
    <message>
        <source>Number of Segament</source>
        <translation>分段长度</translation>
    </message>
    <message>
        <source>Number of Slack</source>
        <translation>松弛量</translation>
    </message>
</context>
<context>
    <name>pretreatBaseLineRemoveAirPLSPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Lambdal Value</source>
        <translation>Lambda 值</translation>
    </message>
    <message>
        <source>WEP Value</source>
        <translation>WEP 值</translation>
    </message>
    <message>
        <source>DP Value</source>
        <translation>DP 值</translation>
    </message>
    <message>
        <source>Order Difference</source>
        <translation>差分阶数</translation>
    </message>
    <message>
        <source>Noise Level</source>
        <translation>噪声水平</translation>
    </message>
    <message>
        <source>Maximum Number of Iteration</source>
        <translation>最大迭代次数</translation>
    </message>
</context>
<context>
    <name>pretreatCenterScalePropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Centering Methods</source>
        <translation>中心化方法</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>均值</translation>
    </message>
    <message>
        <source>Scaling Methods</source>
        <translation>缩放方法</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位数</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Square Standard Deviation</source>
        <translation>标准差平方根</translation>
    </message>
    <message>
        <source>Interquartile Range(IQR)</source>
        <translation>四分位距(IQR)</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>极差</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>中位数绝对偏差</translation>
    </message>
</context>
<context>
    <name>pretreatDeTrendingPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Polynomial Order</source>
        <translation>多项式阶数</translation>
    </message>
</context>
<context>
    <name>pretreatDerivativeSGPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Window Size Synchronization</source>
        <translation>窗口大小同步</translation>
    </message>
    <message>
        <source>Left Window Size</source>
        <translation>左窗口大小</translation>
    </message>
    <message>
        <source>Right Window Size</source>
        <translation>右窗口大小</translation>
    </message>
    <message>
        <source>Polynomial Order</source>
        <translation>多项式阶数</translation>
    </message>
    <message>
        <source>Derivative Order</source>
        <translation>导数阶数</translation>
    </message>
</context>
<context>
    <name>pretreatInterpolatePropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Label Name</source>
        <translation>标签名称</translation>
    </message>
    <message>
        <source>Starting Point</source>
        <translation>起点</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>End Point</source>
        <translation>终点</translation>
    </message>
</context>
<context>
    <name>pretreatMSCPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Methods Selection</source>
        <translation>方法选择</translation>
    </message>
    <message>
        <source>Full MSC</source>
        <translation>完全 MSC</translation>
    </message>
    <message>
        <source>Common Offset</source>
        <translation>公共偏移</translation>
    </message>
    <message>
        <source>Common Amplification</source>
        <translation>公共放大</translation>
    </message>
</context>
<context>
    <name>pretreatNoisePropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Noise Level (Signal %)</source>
        <translation>噪声水平（信号 %）</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>标准差</translation>
    </message>
</context>
<context>
    <name>pretreatOSCPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Number of LVs</source>
        <translation>潜变量数</translation>
    </message>
    <message>
        <source>Dependent Variable y Selection</source>
        <translation>因变量 y 选择</translation>
    </message>
    <message>
        <source>Wold S</source>
        <translation>Wold S</translation>
    </message>
    <message>
        <source>DOSC</source>
        <translation>DOSC</translation>
    </message>
</context>
<context>
    <name>pretreatQuantileNormPropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Methods Selection</source>
        <translation>方法选择</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>均值</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位数</translation>
    </message>
</context>
<context>
    <name>pretreatReduceAveragePropertyDlg</name>
    <message>
        <source>Parameters Setting.</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Sample/Variable</source>
        <translation>样本/变量</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>样本</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Reduction Factor</source>
        <translation>缩减因子</translation>
    </message>
</context>
<context>
    <name>rangeFindDlg</name>
    <message>
        <source>Find what</source>
        <translation>查找内容</translation>
    </message>
    <message>
        <source>to</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Find all</source>
        <translation>全部查找</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Range Find</source>
        <translation>范围查找</translation>
    </message>
    <message>
        <source>Table Name</source>
        <translation>表名</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>regressionValidationDlg</name>
    <message>
        <source>Validation</source>
        <translation>验证</translation>
    </message>
</context>
<context>
    <name>reportFram</name>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>pdf Files(*.pdf)</source>
        <translation>pdf 文件(*.pdf)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>无法写入文件“%1”。</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Model build results report</source>
        <translation>模型建立结果报告</translation>
    </message>
    <message>
        <source>Model validation report</source>
        <translation>模型验证报告</translation>
    </message>
    <message>
        <source>New sample prediction results report</source>
        <translation>新样本预测结果报告</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Purpose for Data Processing.</source>
        <translation>数据处理目的：</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注：</translation>
    </message>
</context>
<context>
    <name>selectMatrixForLoadDataDlg</name>
    <message>
        <source>Create New Data</source>
        <translation>新建数据</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入到</translation>
    </message>
    <message>
        <source>Methods Selection for New Matrix to be Added to</source>
        <translation>选择新矩阵的添加方式</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select a Matrix</source>
        <translation>选择矩阵</translation>
    </message>
</context>
<context>
    <name>varSelect_CarsPLS_ParaDlg</name>
    <message>
        <source>Sampling Ratio</source>
        <translation>采样比例</translation>
    </message>
    <message>
        <source>Rand Sampling.</source>
        <translation>随机采样</translation>
    </message>
    <message>
        <source>Running Times</source>
        <translation>运行次数</translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation>默认参数</translation>
    </message>
</context>
<context>
    <name>varSelect_CarsPLS_PropertyWidget</name>
    <message>
        <source>Rand Sampling.</source>
        <translation>随机采样</translation>
    </message>
    <message>
        <source>Sampling Ratio</source>
        <translation>采样比例</translation>
    </message>
    <message>
        <source>Maximum Number of Running Times</source>
        <translation>最大运行次数</translation>
    </message>
</context>
<context>
    <name>varSelect_MIASVC_PropertyWidget</name>
    <message>
        <source>SVM Type</source>
        <translation>SVM 类型</translation>
    </message>
    <message>
        <source>Kernel Function</source>
        <translation>核函数</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>阶数</translation>
    </message>
    <message>
        <source>Gamma Value</source>
        <translation>γ 值</translation>
    </message>
    <message>
        <source>C Value</source>
        <translation>C 值</translation>
    </message>
    <message>
        <source>P Value</source>
        <translation>P 值</translation>
    </message>
    <message>
        <source>nu</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>The Number of Running Times</source>
        <translation>运行次数</translation>
    </message>
    <message>
        <source>Number of Variables each Time</source>
        <translation>每次的变量数</translation>
    </message>
    <message>
        <source>Margin or ACC Value</source>
        <translation>间隔或准确率</translation>
    </message>
    <message>
        <source>C-SVC</source>
        <translation>C-SVC</translation>
    </message>
    <message>
        <source>nu-SVC</source>
        <translation>nu-SVC</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>多项式</translation>
    </message>
    <message>
        <source>Radial Basis Function</source>
        <translation>径向基函数</translation>
    </message>
    <message>
        <source>Sigmoid</source>
        <translation>Sigmoid</translation>
    </message>
    <message>
        <source>ACC Value</source>
        <translation>准确率</translation>
    </message>
</context>
<context>
    <name>varSelect_MIASVR_PropertyWidget</name>
    <message>
        <source>SVM Type</source>
        <translation>SVM 类型</translation>
    </message>
    <message>
        <source>Kernel Function</source>
        <translation>核函数</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>阶数</translation>
    </message>
    <message>
        <source>Gamma Value</source>
        <translation>γ 值</translation>
    </message>
    <message>
        <source>C Value</source>
        <translation>C 值</translation>
    </message>
    <message>
        <source>P Value</source>
        <translation>P 值</translation>
    </message>
    <message>
        <source>nu</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>The Number of Running Times</source>
        <translation>运行次数</translation>
    </message>
    <message>
        <source>Number of Variables each Time</source>
        <translation>每次的变量数</translation>
    </message>
    <message>
        <source>Margin or RMSE Value</source>
        <translation>间隔或 RMSE 值</translation>
    </message>
    <message>
        <source>Epsilon-SVR</source>
        <translation>Epsilon-SVR</translation>
    </message>
    <message>
        <source>nu-SVR</source>
        <translation>nu-SVR</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Polynomial</source>
        <translation>多项式</translation>
    </message>
    <message>
        <source>Radial Basis Function</source>
        <translation>径向基函数</translation>
    </message>
    <message>
        <source>Sigmoid</source>
        <translation>Sigmoid</translation>
    </message>
</context>
<context>
    <name>varSelect_MWPLS_PropertyWidget</name>
    <message>
        <source>Window Size</source>
        <translation>窗口大小</translation>
    </message>
</context>
<context>
    <name>varSelect_RandomFrogPLSDA_PropertyWidget</name>
    <message>
        <source>The Number of Running Times</source>
        <translation>运行次数</translation>
    </message>
    <message>
        <source>Number of Initialized Variables</source>
        <translation>初始变量数</translation>
    </message>
    <message>
        <source>Evaluation Index</source>
        <translation>评价指标</translation>
    </message>
    <message>
        <source>Regression Coefficient</source>
        <translation>回归系数</translation>
    </message>
    <message>
        <source>SR Value</source>
        <translation>SR 值</translation>
    </message>
</context>
<context>
    <name>varSelect_RandomFrogPLS_PropertyWidget</name>
    <message>
        <source>The Number of Running Times</source>
        <translation>运行次数</translation>
    </message>
    <message>
        <source>Number of Initialized Variables</source>
        <translation>初始变量数</translation>
    </message>
    <message>
        <source>Evaluation Index</source>
        <translation>评价指标</translation>
    </message>
    <message>
        <source>Regression Coefficient</source>
        <translation>回归系数</translation>
    </message>
    <message>
        <source>SR Value</source>
        <translation>SR 值</translation>
    </message>
</context>
<context>
    <name>varSelect_UVE_PropertyWidget</name>
    <message>
        <source>Number of Added Noise</source>
        <translation>添加噪声变量数</translation>
    </message>
</context>
</TS>
