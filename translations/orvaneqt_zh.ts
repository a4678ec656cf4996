<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>ButtonWithNotDisappearMenu</name>
    <message>
        <source>Dependent Variable y Selection</source>
        <translation>因变量 y 选择</translation>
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
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MainWindowChild</name>
    <message>
        <source>Previous Step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>MainWindowNew</name>
    <message>
        <source>Lumetrix</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Calculation Failed</source>
        <translation>计算失败</translation>
    </message>
    <message>
        <source>Save Changes to the Project "%1"?</source>
        <translation>是否保存对项目"%1"的更改？</translation>
    </message>
    <message>
        <source>Save Changes to the Project"%1"?</source>
        <translation>是否保存对项目"%1"的更改？</translation>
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
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Project File (*.nzk)</source>
        <translation>项目文件 (*.nzk)</translation>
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
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Can't open this project. Do you want to delete it</source>
        <translation>无法打开此项目。是否将其删除</translation>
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
        <source>Calculate failed!</source>
        <translation>计算失败！</translation>
    </message>
    <message>
        <source>File Opened Success.</source>
        <translation>文件打开成功。</translation>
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
</context>
<context>
    <name>MdiChild</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>MdiChildStartPage</name>
    <message>
        <source>Start Page</source>
        <translation>起始页</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style="font-family: sans-serif; margin: 2em;"&gt;&lt;h2&gt;Welcome to Lumetrix&lt;/h2&gt;&lt;p&gt;Create a new project or open an existing one from the File menu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style="font-family: sans-serif; margin: 2em;"&gt;&lt;h2&gt;欢迎使用 Lumetrix&lt;/h2&gt;&lt;p&gt;请从“文件”菜单新建项目或打开已有项目。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
    <name>ProjectTreeModel</name>
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The Name "%1" Exists, Please Use another One.</source>
        <translation>名称"%1"已存在，请使用其他名称。</translation>
    </message>
</context>
<context>
    <name>ProjectTreePan</name>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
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
        <source>The File "%1" Cannot be Written: %2</source>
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
        <source>The Ranges [ %1 ] Lie beyond "%2" (%3 Rows, %4 Columns); Nothing is Pasted.</source>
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
    <name>RangeText</name>
    <message>
        <source>%1 Range: "%2" is not a number.</source>
        <translation>%1范围：“%2”不是数字。</translation>
    </message>
    <message>
        <source>%1 Range: %2 lies outside 1 to %3.</source>
        <translation>%1范围：%2 不在 1 到 %3 之间。</translation>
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
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Office 2013</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
    <name>SaveModelToFileDlg</name>
    <message>
        <source>Select Sub-node to be Saved</source>
        <translation>选择要保存的子节点</translation>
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
</TS>