"""Our Chinese translations of the program's texts, read by fill_zh.py.

ZH maps an English source text to its Chinese text in every context.
ZH_IN maps (context, source) or (context, source, disambiguation) to the
Chinese text of that one message, where it must differ from ZH.

Keep placeholders (%1, %n), line breaks, &-accelerators and HTML as they are
in the source. Terms: 样本 sample, 变量 variable, 矩阵 matrix, 光谱 spectrum,
谱图 spectrum plot, 预处理 pretreatment, 建模 modelling, 交叉验证
cross-validation, 主成分 principal component, 载荷 loading, 得分 score,
校正集 calibration set, 验证集 validation set, 节点 node, 项目 project."""

ZH = {
    "About": "关于", "About Lumetrix": "关于 Lumetrix", "About Us": "关于我们", "Animation": "动画",
    "Aqua": "水绿", "Basic Information about the System.": "系统的基本信息。", "Basic Setting.": "基本设置",
    "Black": "黑色", "Blue": "蓝色", "Browse...": "浏览...", "Calculate Failed": "计算失败",
    "Calculate X Residual": "计算 X 残差", "Calculate failed!": "计算失败！", "Calculation Failed": "计算失败",
    "Can't open this project. Do you want to delete it": "无法打开此项目。是否将其删除",
    "Cancel": "取消", "Chinese": "中文",
    "Classification Analysis of Validation Set on the basis of an Existing Model.": "基于已有模型对验证集进行分类分析。",
    "Click for More Information.": "单击查看更多信息。", "Close Project": "关闭项目",
    "Close the Current Project.": "关闭当前项目。", "Common Customization": "常用自定义", "Company Name": "公司名称",
    "Contents": "目录", "Create a New Project.": "创建新项目。", "Create a New Report": "创建新报告",
    "Create a New Report.": "创建新报告。", "Customize Quick Access Bar": "自定义快速访问工具栏",
    "Customize Quick Access Bar.": "自定义快速访问工具栏。", "Customize...": "自定义...",
    "DPI Aware (new)": "DPI 感知（新）", "Data Quality": "数据质量", "Database": "数据库",
    "Default Path to Open Files": "默认打开路径", "Default Path to Save Files": "默认保存路径",
    "Dependent Variable y Selection": "因变量 y 选择", "English": "英文", "Error": "错误", "Errors": "错误",
    "Exit": "退出", "Experimental Condition": "实验条件", "Extra Large": "特大", "File": "文件",
    "File Created in Failure.": "文件创建失败。", "File Name": "文件名", "File Opened Success.": "文件打开成功。",
    "File Opened in Failure!": "文件打开失败！", "File Saved Success.": "文件保存成功。",
    "File Saved in Failure.": "文件保存失败。",
    "These nodes could not be read and were left out:": "以下节点无法读取，已略去：",
    "These nodes shared their identifier with another node and were given one of their own:": "以下节点与另一节点的标识符相同，已为其分配新的标识符：",
    "No space left on the device.": "设备上没有剩余空间。",
    "The file still holds them: the project is saved only under a name you choose.": "文件中仍保留这些节点：项目只会保存到您选择的文件名下。",
    "... and %1 more": "……另有 %1 个", "File Type": "文件类型", "Font": "字体", "Help": "帮助",
    "Home": "开始", "Information": "信息", "Instrumental Class": "仪器类别", "Instrumental Model": "仪器型号",
    "Instrumental Name": "仪器名称", "Invalid File Format": "无效的文件格式", "Invalid File Format!": "无效的文件格式！",
    "Language": "语言", "Large": "大", "Light Gray": "浅灰", "Load Model Failed": "加载模型失败",
    "Load New Sample Data Failed": "加载新样本数据失败", "Minimize the Ribbon": "最小化功能区",
    "New Project": "新建项目", "Next Step": "下一步", "No Matching of the Two Passwords.": "两次输入的密码不一致。",
    "Normal": "正常", "Note1": "备注1", "Note2": "备注2", "Ok": "确定", "Open": "打开", "Open File": "打开文件",
    "Open Path": "打开路径", "Open Project": "打开项目", "Open an Existing Project.": "打开已有项目。",
    "Options": "选项", "Out of Memory!": "内存不足！", "PLS Regression": "PLS 回归",
    "PLS-DA Classification": "PLS-DA 分类", "PLS2 Regression": "PLS2 回归", "PLS2-DA Classification": "PLS2-DA 分类",
    "Parallel Computer Core Num": "并行计算核数",
    "Partial Least Squares Discriminant Analysis": "偏最小二乘判别分析",
    "Partial Least Squares Regression": "偏最小二乘回归",
    "Partial Least Squares-2 Discriminant Analysis": "偏最小二乘-2 判别分析",
    "Partial Least Squares-2 Regression": "偏最小二乘-2 回归", "Password": "密码", "Plot": "绘图",
    "Prediction of Unknown Observations by using Classification Analysis.": "用分类分析预测未知样本。",
    "Prediction of Unknown Observations by using Regression Analysis.": "用回归分析预测未知样本。",
    "Prediction unknown sample with Classification Model": "用分类模型预测未知样本",
    "Prediction unknown sample with Regression Model": "用回归模型预测未知样本",
    "Preference Setting": "偏好设置", "Previous Step": "上一步", "Project": "项目", "Project Encryption": "项目加密",
    "Project File (*.ZK.xml)": "项目文件 (*.ZK.xml)", "Project File (*.nzk)": "项目文件 (*.nzk)",
    "Project file (*.ZK.xml)": "项目文件 (*.ZK.xml)", "Purpose of Data Processing.": "数据处理目的",
    "Ready": "就绪", "Recent Documents": "最近的文档", "Record Name": "记录名称", "Record Time": "记录时间",
    "Regression Analysis of Validation Set on the basis of an Existing Model.": "基于已有模型对验证集进行回归分析。",
    "Remark": "备注", "Report": "报告", "SVC Classification": "SVC 分类", "SVR Regression": "SVR 回归",
    "Sample Name": "样本名称", "Save": "保存", "Save Changes to the Project \"%1\"?": "是否保存对项目\"%1\"的更改？",
    "Save Changes to the Project\"%1\"?": "是否保存对项目\"%1\"的更改？", "Save File": "保存文件",
    "Save Path": "保存路径", "Save Project": "保存项目", "Save Project as": "项目另存为",
    "Save the Active Project": "保存当前项目", "Save the Current Project as a New Name.": "以新名称保存当前项目。",
    "Save the Current Project.": "保存当前项目。", "Show Tab Names on the Ribbon only": "功能区只显示选项卡名称",
    "Show above the Ribbon": "在功能区上方显示", "Show below the Ribbon": "在功能区下方显示", "Silver": "银色",
    "Start Page": "起始页", "Style": "样式", "Support Vector Machine Classification": "支持向量机分类",
    "Support Vector Machine Regression": "支持向量机回归", "System Default": "系统默认",
    "The Name \"%1\" Exists, Please Use another One.": "名称\"%1\"已存在，请使用其他名称。",
    "This is not a classification model": "这不是分类模型", "This is not a regression model": "这不是回归模型",
    "This model has not yet been completed": "此模型尚未完成", "Untitled": "未命名", "User Name": "用户名",
    "Validation for Classification Model": "分类模型验证", "Validation for Regression Model": "回归模型验证",
    "(Valid after Restart.)": "（重启后生效。）",
    "(Run faster if more core used in parallel computing, but more memory is required.)": "（并行计算使用的核越多运行越快，但需要更多内存。）",
    "(More memory is required if the x-residual are calculated.)": "（计算 X 残差需要更多内存。）",
    "<h3>Lumetrix</h3><p>Version %1</p>": "<h3>Lumetrix</h3><p>版本 %1</p>",
    "About Lumetrix\nShows the basic information and the version of the system.": "关于 Lumetrix\n显示系统的基本信息和版本。",
    "<html><body style=\"font-family: sans-serif; margin: 2em;\"><h2>Welcome to Lumetrix</h2><p>Create a new project or open an existing one from the File menu.</p></body></html>":
        "<html><body style=\"font-family: sans-serif; margin: 2em;\"><h2>欢迎使用 Lumetrix</h2><p>请从“文件”菜单新建项目或打开已有项目。</p></body></html>",
    "<p>For more information about Lumetrix, its manuals and updates, please contact ZK or visit the ZK web site.</p><p>Copyright &copy; ZK. All rights reserved.</p>":
        "<p>有关 Lumetrix 及其手册和更新的更多信息，请联系 ZK 或访问 ZK 网站。</p><p>版权所有 &copy; ZK。保留所有权利。</p>",
    # Project tree
    "  ] Exists already!": "  ] 已存在！", " ?": " ？", " Same with": " 相同于", ".": "。",
    "%1 Range: \"%2\" is not a number.": "%1范围：“%2”不是数字。",
    "%1 Range: %2 lies outside 1 to %3.": "%1范围：%2 不在 1 到 %3 之间。",
    "3D Scatter": "三维散点图", "Add": "添加", "Add Data": "添加数据", "Add to Database": "添加到数据库",
    "Add to Favorites": "添加到收藏夹", "Apply Batch": "应用批处理", "Are You Sure to Delete Node ": "确定要删除节点 ",
    "Area": "面积图", "Bar": "柱状图", "Check Data Invalidity": "检查数据有效性", "Col Every:": "列间隔：",
    "Col Range": "列范围", "ColSet": "列集", "Column": "列", "Column Range": "列范围",
    "Column Range Definition": "列范围定义", "Copy Range": "复制范围",
    "DataSet are not match,are you sure to paste range? ": "数据集不匹配，确定要粘贴范围吗？",
    "Delete": "删除", "Duplicate Data": "复制数据", "Excel files (*.csv)": "Excel 文件 (*.csv)",
    "Ignored to Import the Node since it Exists in the Navigation List.": "该节点已存在于导航列表中，未导入。",
    "Illegal Data Found. Do you Want to Replace them?": "发现非法数据。是否替换？",
    "Illegal Data Replaced Success.": "非法数据替换成功。", "Import Node": "导入节点",
    "Import Nodes from another Project File.": "从其他项目文件导入节点。", "Line": "折线图",
    "MC-UVE Methods": "MC-UVE 方法", "Methods Selection": "方法选择",
    "Methods Selection for Data Pre-processing.": "数据预处理方法选择", "Modify Batch": "修改批处理",
    "Modify Model": "修改模型", "New Matrix": "新矩阵", "New Matrix Name": "新矩阵名称",
    "No Illegal Data Found.": "未发现非法数据。", "Node Exists already": "节点已存在", "Node Import": "节点导入",
    "Node Name": "节点名称", "Node Path": "节点路径", "Notes": "备注", "OK": "确定", "Paste Range": "粘贴范围",
    "Range Define": "范围定义", "Remove": "移除", "Rename": "重命名", "Replaced Value": "替换值",
    "Root Name": "根节点名称", "Row": "行", "Row Col Range Definition": "行列范围定义", "Row Every:": "行间隔：",
    "Row Range": "行范围", "Row Range Definition": "行范围定义", "RowSet": "行集", "Save as": "另存为",
    "Save as PDF File": "保存为 PDF 文件", "Save as csv File": "保存为 csv 文件", "Save as txt File": "保存为 txt 文件",
    "Scatter": "散点图", "Search Node": "搜索节点", "Search Project": "搜索项目",
    "Select Sub-node to be Saved": "选择要保存的子节点", "Show [": "只显示 [", "Sorted by Name": "按名称排序",
    "Sorted by Time": "按时间排序", "Stick": "棒状图", "Sub Matrix Type": "子矩阵类型", "SubSet": "子集",
    "The File \"%1\" Cannot be Written: %2": "无法写入文件“%1”：%2",
    "The Ranges [ %1 ] Lie beyond \"%2\" (%3 Rows, %4 Columns); Nothing is Pasted.":
        "范围 [ %1 ] 超出“%2”（%3 行，%4 列），未粘贴任何内容。",
    "This Node Cannot be Deleted!": "此节点不能删除！", "This Node [  ": "此节点 [  ",
    "Txt files (*.txt)": "文本文件 (*.txt)", "UVE Methods": "UVE 方法", "Unknown": "未知",
    "Variable Selection": "变量选择", "] Sub-node only": "] 的子节点", "information": "信息",
    "Warning": "警告", "Warning!": "警告！", "Warring": "警告", "White": "白色", "Windows 7 Scenic": "Windows 7 风景",
    # Import: the file-type chooser and the shared import widgets
    "File type selection": "文件类型选择", "Please select the data file type:": "请选择数据文件类型：",
    "Excel file(*.xls *.xlsx)": "Excel 文件(*.xls *.xlsx)",
    "Ascii file(*.txt *.csv *.tsv *.dat)": "文本文件(*.txt *.csv *.tsv *.dat)",
    "Matlab file(*.mat)": "MATLAB 文件(*.mat)", "SPC file(*.spc)": "SPC 文件(*.spc)",
    "SPA file(*.spa)": "SPA 文件(*.spa)", "JCAMP-DX file(*.dx *.jdx *.jcm)": "JCAMP-DX 文件(*.dx *.jdx *.jcm)",
    "Foss file(*.dat)": "FOSS 文件(*.dat)",
    "Create New Data": "新建数据", "Import": "导入到",
    "Methods Selection for New Matrix to be Added to": "选择新矩阵的添加方式", "Select a Matrix": "选择矩阵",
    # Import: spectrum folders and files
    "Enter File Folder Directory": "输入文件夹路径", "to Select a File Folder.": "选择文件夹。",
    "De-select all": "全部取消选择", "Select Size-Matched Data automatically.": "自动选择长度匹配的数据。",
    "Data Preview": "数据预览", "Find Files": "查找文件", "Invalid Directory!": "无效的目录！",
    "Data Length not Matched with the Selected Samples!": "数据长度与已选样本不匹配！",
    "Please Select Data First!": "请先选择数据！", "Cannot read: %1": "无法读取：%1", "Not shown: %1": "未显示：%1",
    "These files could not be read and were left out of the import:\n%1": "以下文件无法读取，未予导入：\n%1",
    "No spectrum could be read; nothing was imported.": "未能读取任何光谱，未导入任何数据。",
    "Sample Number": "样本数", "Dataset X Number": "X 数据点数", "Dataset Y Number": "Y 值个数",
    "Starting Point of Chemical Coordinate": "化学坐标起点", "End Point of Chemical Coordinate": "化学坐标终点",
    "Load Foss File": "导入 FOSS 文件", "no samples": "没有样本",
    "its size differs from the first file's": "其大小与第一个文件不同",
    "its values do not add up to its samples": "其数值个数与样本数不符", "too many values to import": "要导入的数值过多",
    "file": "文件", "Load JCAMP-DX Files": "导入 JCAMP-DX 文件", "ANSI": "ANSI", "UTF-8": "UTF-8",
    "UTF-8 without BOM": "UTF-8（无 BOM）", "Encoded Model": "编码方式", "These files were not listed:": "以下文件未列出：",
    "its point count differs from the first file's": "其数据点数与第一个文件不同",
    "These files could not be read; nothing was imported:": "以下文件无法读取，未导入任何数据：",
    "Unknown or unrecognised JCAMP-DX format": "未知或无法识别的 JCAMP-DX 格式",
    "Load SPA File": "导入 SPA 文件", "its axis and its values differ in length": "其坐标轴与数值的长度不同",
    "Load SPC File": "导入 SPC 文件", "Please check one file at least.": "请至少勾选一个文件。",
    "Import cancelled.": "导入已取消。",
    # Import: spectrum readers
    "Line %1: NX_VARIABLES or NY_VARIABLES changes between samples.": "第 %1 行：NX_VARIABLES 或 NY_VARIABLES 在样本之间发生变化。",
    "Line %1: data before a complete header (NX_VARIABLES, FIRST_WAVELENGTH, LAST_WAVELENGTH, WAVELENGTH_INCREMENT).":
        "第 %1 行：文件头（NX_VARIABLES、FIRST_WAVELENGTH、LAST_WAVELENGTH、WAVELENGTH_INCREMENT）尚不完整就出现了数据。",
    "NY_VARIABLES is negative.": "NY_VARIABLES 为负数。",
    "The header announces more values than the file holds.": "文件头声明的数值个数多于文件实际包含的数值。",
    "Line %1: the sample has more than %2 spectral values.": "第 %1 行：该样本的光谱值超过 %2 个。",
    "Line %1: the sample has more than %2 Y values.": "第 %1 行：该样本的 Y 值超过 %2 个。",
    "The last sample is incomplete.": "最后一个样本不完整。",
    "Not an SPA file: the file is too short.": "不是 SPA 文件：文件太短。",
    "Broken SPA file: the point count %1 is invalid.": "SPA 文件已损坏：数据点数 %1 无效。",
    "Broken SPA file: no X axis limits.": "SPA 文件已损坏：没有 X 轴范围。",
    "Broken SPA file: no data block.": "SPA 文件已损坏：没有数据块。",
    "Broken SPA file: the data block reaches past the end of the file.": "SPA 文件已损坏：数据块超出了文件末尾。",
    "subfile %1 cannot be read": "无法读取子文件 %1",
    "too many values to import (%1 spectra of %2 points)": "要导入的数值过多（%1 条光谱，每条 %2 个点）",
    "Cannot open the file: %1": "无法打开文件：%1", "The file is too large for a spectrum file.": "文件太大，不是光谱文件。",
    "Cannot read the file: %1": "无法读取文件：%1",
    "No file name.": "没有文件名。", "Not an SPC file: %1": "不是 SPC 文件：%1",
    "Not an SPC file (version byte %1): %2": "不是 SPC 文件（版本字节 %1）：%2",
    "Corrupt SPC file (short header): %1": "SPC 文件已损坏（文件头过短）：%1",
    "Unexpected SPC file type: %1": "不支持的 SPC 文件类型：%1",
    "Corrupt SPC file (equal first and last X): %1": "SPC 文件已损坏（首末 X 值相同）：%1",
    "Corrupt SPC file (no points): %1": "SPC 文件已损坏（没有数据点）：%1",
    "Corrupt SPC file (subfiles reach past the end): %1": "SPC 文件已损坏（子文件超出文件末尾）：%1",
    "Corrupt SPC file (subfile header past the end): %1": "SPC 文件已损坏（子文件头超出文件末尾）：%1",
    "Corrupt SPC file (subfile without points): %1": "SPC 文件已损坏（子文件没有数据点）：%1",
    "Corrupt SPC file (subfile past the end): %1": "SPC 文件已损坏（子文件超出文件末尾）：%1",
    "Corrupt SPC file in old format (short header): %1": "旧格式 SPC 文件已损坏（文件头过短）：%1",
    "Corrupt SPC file in old format (equal first and last X): %1": "旧格式 SPC 文件已损坏（首末 X 值相同）：%1",
    "Corrupt SPC file in old format (point count): %1": "旧格式 SPC 文件已损坏（数据点数错误）：%1",
    "Corrupt SPC file in old format (data past the end): %1": "旧格式 SPC 文件已损坏（数据超出文件末尾）：%1",
    # Import: tables (Excel, text, MATLAB)
    "Delete Header": "删除表头", "Retain Header": "保留表头",
    "No Chemical Coordinate Included and a Mathematical One Generated automatically.": "不含化学坐标，自动生成数学坐标。",
    "Chemical Coordinate Included and Input the Location Manually.": "含化学坐标，手动输入其位置。",
    "No Chemical Coordinate Included and Experimental Conditions Input Manually to Produce it":
        "不含化学坐标，手动输入实验条件生成化学坐标",
    "Chemical Coordinate Location": "化学坐标位置", "Starting Value of Chemical Coordinate": "化学坐标起始值",
    "End Value of Chemical Coordinate": "化学坐标终止值", "Data Length": "数据长度",
    "Current Data Information": "当前数据信息", "Targeted Parameters": "目标参数", "Other Parameters Setting.": "其他参数设置",
    "Variable X and Dependent Variable y in Pair (Mode xyxyxy)": "自变量 X 与因变量 y 成对排列（xyxyxy 方式）",
    "Data Interpolation Process": "数据插值处理",
    "Illegal Parameters Found, and Targeted Parameters Applied to Re-set them.": "发现非法参数，已用目标参数重新设置。",
    "Nothing could be imported from the table.": "表格中没有可导入的数据。",
    "Please Check and Re-set the Targeted Parameters.": "请检查并重新设置目标参数。",
    "Illegal Parameter used to Chemical Coordinate Location.": "化学坐标位置参数非法。",
    "No Chemical Coordinate Contained in the Current File, Do You Want to Skip it?": "当前文件不含化学坐标，是否跳过该文件？",
    "The table is too large to be imported.": "表格太大，无法导入。",
    "%n cell(s) of the data were not numbers and were imported as NaN.": "数据中有 %n 个单元格不是数字，已作为 NaN 导入。",
    "The data matrix could not be built from the table.": "无法由该表格生成数据矩阵。",
    "The data matrix could not be added to the project.": "无法将数据矩阵添加到项目中。",
    "Nothing could be imported.": "没有可以导入的内容。",
    "The data matrix could not be built.": "无法构建数据矩阵。",
    "Prediction model do not need Y.": "预测模型不需要 Y。", "PCA model do not need Y.": "PCA 模型不需要 Y。",
    "PLS2 model need two or more columns Y.": "PLS2 模型需要两列或更多列 Y。", "Need one column Y.": "需要一列 Y。",
    "Only need one column Y.": "只需要一列 Y。",
    "No sample data needs to be imported, \nPlease mark some rows as samples first.": "没有要导入的样本数据，\n请先将某些行标记为样本。",
    "No variable data needs to be imported, \nPlease mark some columns as X variable first.":
        "没有要导入的变量数据，\n请先将某些列标记为 X 变量。",
    "Invalid Axis value at cell(%1, %2).": "单元格(%1, %2)的坐标轴值无效。", "Axis": "坐标轴", "Axis_%1": "坐标轴_%1",
    "Var. Name": "变量名", "Var. Name %1": "变量名 %1", "Invalid Y value at cell(%1, %2).": "单元格(%1, %2)的 Y 值无效。",
    "y": "y", "y_%1": "y_%1", "Sam. Name": "样本名", "Sam. Name %1": "样本名 %1",
    "Invalid X value at cell(%1, %2).": "单元格(%1, %2)的 X 值无效。",
    "Classification model need all Y is integer.": "分类模型要求所有 Y 均为整数。",
    "The data matrix could not be built from the marked table.": "无法由已标记的表格生成数据矩阵。",
    "Exclude": "排除", "Name": "名称", "Sample": "样本", "X": "X", "Y": "Y",
    "The file is too large to be imported.": "文件太大，无法导入。", "Please input the Separator at first.": "请先输入分隔符。",
    "Please Close the Current File.": "请先关闭当前文件。", "Open File Failed.": "打开文件失败。",
    "The sheet \"%1\" cannot be read.": "无法读取工作表“%1”。", "The workbook cannot be read: %1": "无法读取工作簿：%1",
    "The sheet \"%1\" cannot be read: %2": "无法读取工作表“%1”：%2",
    "The workbook is damaged and cannot be read.": "工作簿已损坏，无法读取。",
    "Chemical Coordinate Setting.": "化学坐标设置", "Load Data from ASCII File": "从文本文件导入数据",
    "Data Transpose": "数据转置", "Parameters Setting for Data Length Correction": "数据长度校正参数设置",
    "Load Excel Data File": "导入 Excel 数据文件", "Select Sheet in Excel File": "选择 Excel 文件中的工作表",
    "Load Ascii Data File": "导入文本数据文件", "Space": "空格", "Tab": "制表符", "Comma": "逗号", "Semicolon": "分号",
    "Other": "其他", "Names": "名称", "Samples": "样本", "Delete Row/Col": "删除行/列", "Insert Sample Index": "插入样本序号",
    "Insert Variable Index": "插入变量序号", "Insert Row": "插入行", "Insert Col": "插入列", "Cut": "剪切", "Paste": "粘贴",
    "Sample Names": "样本名称", "Y Variable": "Y 变量", "X Variable": "X 变量", "Delete column": "删除列",
    "Insert column": "插入列", "Sort Ascending": "升序排列", "Sort Descending": "降序排列", "Variable Names": "变量名称",
    "Delete row": "删除行", "Insert row": "插入行", "Shift Up": "上移", "Shift Down": "下移", "Average Samples": "样本平均",
    "Insert rows": "插入行", "The number of rows to insert:": "要插入的行数：", "Insert columns": "插入列",
    "The number of columns to insert:": "要插入的列数：",
    "Row %1 is name row, can't be averaged.": "第 %1 行是名称行，不能平均。",
    "Row %1 has been excluded, can't be averaged.": "第 %1 行已被排除，不能平均。",
    "Row %1 is axis row, can't be averaged.": "第 %1 行是坐标轴行，不能平均。",
    "Load Mat File": "导入 MAT 文件", "Transpose": "转置", "Please set the X variable first": "请先设置 X 变量",
    "The X variable readed is empty": "读取的 X 变量为空", "The Y variable readed is empty": "读取的 Y 变量为空",
    "The axis data readed is empty": "读取的坐标轴数据为空",
    "The length of the Y variable is not the same as the number of samples": "Y 变量的长度与样本数不一致",
    "The length of the axis is not the same as the number of X variables": "坐标轴的长度与 X 变量数不一致",
    "Load data failed.": "导入数据失败。",
    # The .xlsx reader's reasons
    "the part ends early (cut short, or it does not inflate)": "部件提前结束（被截断或无法解压）",
    "elements nested more than %1 deep": "元素嵌套超过 %1 层",
    "%1 is not well-formed XML: %2": "%1 不是格式正确的 XML：%2",
    "the package names no workbook": "文件包中没有工作簿", "%1 holds more than %2 strings": "%1 包含的字符串超过 %2 个",
    "row number %1 is outside the sheet": "行号 %1 超出工作表范围", "row %1 has more than %2 columns": "第 %1 行超过 %2 列",
    "the cell reference \"%1\" is not a cell of a sheet (A1 to XFD1048576)":
        "单元格引用“%1”不是工作表中的单元格（A1 至 XFD1048576）",
    "the cell in row %1, column %2 refers to shared string %3, but the workbook has %4":
        "第 %1 行第 %2 列的单元格引用了共享字符串 %3，但工作簿只有 %4 个",
    "the sheet holds more than %1 cells": "工作表的单元格超过 %1 个",
    "not well-formed XML (%1, line %2)": "XML 格式不正确（%1，第 %2 行）",
    "Cannot open %1: no such file": "无法打开 %1：文件不存在", "Cannot read the workbook %1: %2": "无法读取工作簿 %1：%2",
    "the workbook names no part for this sheet": "工作簿中没有该工作表的部件",
    "it is a %1, which holds no cells to read": "它是 %1，没有可读取的单元格",
    "Cannot read the sheet \"%1\" of %2: %3": "无法读取 %2 的工作表“%1”：%3",
    "not a zip archive (or it cannot be opened)": "不是 zip 压缩文件（或无法打开）", "the part %1 is missing": "缺少部件 %1",
    "the directory entry of %1 is damaged": "%1 的目录项已损坏",
    "the part %1 is too large (%2 bytes uncompressed, at most %3 accepted)": "部件 %1 太大（解压后 %2 字节，最多允许 %3 字节）",
    "the part %1 uses an unsupported compression method": "部件 %1 使用了不支持的压缩方法",
    "the part %1 cannot be read (encrypted or damaged)": "无法读取部件 %1（已加密或已损坏）",
    "the part %1 is damaged": "部件 %1 已损坏",
    # Main window
    "Lumetrix": "Lumetrix", "Ctrl+N": "Ctrl+N", "Ctrl+O": "Ctrl+O", "Ctrl+S": "Ctrl+S", "Ctrl+F1": "Ctrl+F1",
    "Pattern Info": "项目信息", "Open Excel File": "打开 Excel 文件", "Excel File(*.xls *.xlsx)": "Excel 文件(*.xls *.xlsx)",
    "Open ASCII File": "打开文本文件", "ASCII File(*.txt *.csv *.tsv *.dat)": "文本文件(*.txt *.csv *.tsv *.dat)",
    "Open Matlab File": "打开 MATLAB 文件", "Matlab File(*.mat)": "MATLAB 文件(*.mat)",
    "ASCII File(*.txt *.csv);;All file(*)": "文本文件(*.txt *.csv);;所有文件(*)",
    "Open JCAMP-DX File": "打开 JCAMP-DX 文件", "JCAMP-DX File(*.JCM *.DX)": "JCAMP-DX 文件(*.JCM *.DX)",
    "Data Loaded in Failure.": "数据导入失败。", "Import Data": "导入数据", "Anomaly Detection": "异常检测",
    "Sample Partition": "样本划分", "Pretreat Partition": "预处理", "Modeling": "建模", "Validation": "验证",
    "Prediction": "预测", "Orvane": "Orvane",
    "Office 2007": "Office 2007", "Office 2010": "Office 2010", "Office 2013": "Office 2013", "DPI 100%": "DPI 100%",
    # Tables
    "Create New Subsets using Marked Samples": "用标记的样本创建新子集", "Applied Data Selection": "应用的数据选择",
    "using Marked Samples": "使用标记的样本", "using Unmarked Samples": "使用未标记的样本", "Outliers": "异常样本",
    "Training.": "训练集", "Methods to Create New Subsets": "创建新子集的方法",
    "Switch to Graphical": "切换到图形", "Copy": "复制", "Find": "查找", "Skip to a Row": "跳转到行",
    "Skip to a Column": "跳转到列", "Create Subset": "创建子集", "Find what": "查找内容",
    "Please Input Text to be Found!": "请输入要查找的文本！",
    "Please Input the Row No. to Skip to(1-%1)": "请输入要跳转到的行号(1-%1)",
    "Please Input the Column No. to Skip to(1-%1)": "请输入要跳转到的列号(1-%1)", "Row No.": "行号",
    "Skip to which Row": "跳转到哪一行", "Copy with Header": "连同表头复制", "Range Find": "范围查找", "Add Rows": "添加行",
    "Add Columns": "添加列", "Input Row Number to be Added.": "输入要添加的行数。",
    "Input Column Number to be Added.": "输入要添加的列数。", "Column No.": "列号", "No Illegal Data Exist.": "不存在非法数据。",
    "Illegal Data Found, and Replace them Now?": "发现非法数据，是否立即替换？",
    "Replace Illegal Characters Success!": "非法字符替换成功！", "Replace Illegal Characters in Failure!": "非法字符替换失败！",
    "Replace": "替换", "Please Input the Text to be Replaced.": "请输入要替换的文本。",
    "The Replaced Content is Illegal.": "替换内容非法。", "Please Input the Content to be Found!": "请输入要查找的内容！",
    "Please Input the Text to be Found.": "请输入要查找的文本。", "No Found!": "未找到！", "Replace Success.": "替换成功。",
    "The Latter Value must be Larger than the Former One for Range Search.": "范围查找时后一个值必须大于前一个值。",
    "Please Input the Text to be Found!": "请输入要查找的文本！", "Name cannot be Null!": "名称不能为空！",
    "This Name Exists and Please Use another One.": "该名称已存在，请使用其他名称。",
    "Please Use another Name.": "请使用其他名称。", "Find next": "查找下一个", "Find(&D)": "查找(&D)",
    "Replace all": "全部替换", "Find all": "全部查找", "Close": "关闭", "Replaced with": "替换为", "Replace(&P)": "替换(&P)",
    "Data Name": "数据名称", "Value": "值", "to": "到", "Table Name": "表名",
    "Append Y": "追加 Y", "Delete Y": "删除 Y", "Paste Y": "粘贴 Y", "Ascending": "升序", "Descending": "降序",
    "Up": "上移", "Down": "下移", "Average": "平均", "Adjust the sample order and input Y values": "调整样本顺序并输入 Y 值",
    "The size Sample Names doesn't match": "样本名称的数量不匹配", "The size Sample Names is empty": "样本名称为空",
    "Every N samples are averaged:": "每 N 个样本取平均：",
    "Blank": "空白", "Identical Matrix": "单位矩阵", "Random Value (0-1)": "随机值 (0-1)",
    "Random Value (Gaussian)": "随机值（高斯分布）", "Constant": "常数", "Serial Numbers in Row": "按行序号",
    "Serial Numbers in Column": "按列序号", "Row Number": "行数", "Column Number": "列数",
    "Data Type Selection": "数据类型选择", "Insert Data": "插入数据",
    # 2-D plots
    "Comments": "注释", "Arrow": "箭头", "Rectangle": "矩形", "Elipse": "椭圆", "Text": "文本", "Select": "选择",
    "Zoom": "缩放", "Zoom Range": "缩放范围", "Zoom Re-set": "缩放复位", "Zoom back": "缩放后退", "Zoom forward": "缩放前进",
    "Pan": "平移", "Original X": "原始 X", "Original Y": "原始 Y", "Marking.": "标记", "Mark Samples": "标记样本",
    "Mark Variables": "标记变量", "Mark one by one": "逐个标记", "Mark with Rectangle": "矩形框标记",
    "Unmark with Rectangle": "矩形框取消标记", "Mark Reverse": "反向标记", "Unmark all": "全部取消标记", "X|Y|Z": "X|Y|Z",
    "Properties": "属性", "Canvas": "画布", "Legend": "图例", "Axis X": "X 轴", "Axis Y": "Y 轴", "Title": "标题",
    "Export Chart ...": "导出图表...", "Export": "导出", "The file \"%1\" cannot be written.": "无法写入文件“%1”。",
    "Switch to Data": "切换到数据", "Save as a File": "另存为文件", "Property": "属性", "Draw": "绘制",
    "exported.pdf": "exported.pdf",
    # Node library: commands and their messages
    "%1: this entry is a group of methods, not a method.": "%1：此项是一组方法，而不是一个方法。",
    "Pretreatment": "预处理", "%1: no data matrix given.": "%1：没有给出数据矩阵。",
    "%1: the data matrix \"%2\" holds no values.": "%1：数据矩阵“%2”中没有数值。", "Cancelled.": "已取消。",
    "Calculation failed.": "计算失败。", "%1: %2": "%1：%2", "%1: not enough memory for the computation.": "%1：内存不足，无法计算。",
    "%1: calculation failed: %2": "%1：计算失败：%2", "%1: calculation failed.": "%1：计算失败。",
    "this entry is a group of methods, not a method.": "此项是一组方法，而不是一个方法。",
    "the result does not have the shape of the data.": "结果的形状与数据不一致。",
    "the result could not be stored in the matrix.": "无法将结果存入矩阵。",
    "Alignment": "对齐", "COW Alignment": "COW 对齐", "The reference sample must lie in [1, 10000000].": "参考样本必须在 [1, 10000000] 内。",
    "The segment length must lie in [5, 10000000].": "分段长度必须在 [5, 10000000] 内。",
    "The slack must lie in [1, 5].": "松弛量必须在 [1, 5] 内。", "The option list holds more than 16 entries.": "选项列表超过 16 项。",
    "An option lies above 1000000.": "有选项大于 1000000。",
    "The correlation power (option 2) must lie in [1, 4].": "相关系数的幂（选项 2）必须在 [1, 4] 内。",
    "the reference sample %1 does not exist: the data hold %2 samples.": "参考样本 %1 不存在：数据只有 %2 个样本。",
    "Manual Alignment": "手动对齐",
    "this method is a manual operation and runs only from its own dialog.": "此方法是手动操作，只能在其自身的对话框中运行。",
    "Baseline Removal": "基线校正", "airPLS": "airPLS", "Lambda must lie in (0, 1e12].": "Lambda 必须在 (0, 1e12] 内。",
    "WEP must lie in [0, 0.5).": "WEP 必须在 [0, 0.5) 内。", "DP must lie in [0, 1].": "DP 必须在 [0, 1] 内。",
    "The order of the differences must lie in [1, 9].": "差分阶数必须在 [1, 9] 内。",
    "The noise level must lie in [0, 1].": "噪声水平必须在 [0, 1] 内。",
    "The maximum number of iterations must lie in [1, 10000000].": "最大迭代次数必须在 [1, 10000000] 内。",
    "Manual Baseline Correction": "手动基线校正", "Offset Removal": "偏移扣除", "Calculation": "计算",
    "Abs": "绝对值", "Ceil": "向上取整", "Exp": "指数", "Exp10": "10 的幂", "Exp2": "2 的幂", "Floor": "向下取整",
    "Log": "自然对数", "Log10": "常用对数", "Log2": "以 2 为底的对数", "Pow": "幂", "Round": "四舍五入", "Sign": "符号",
    "Sqrt": "平方根", "Square": "平方", "The exponent must be a finite number.": "指数必须是有限数。",
    "Center and Scale": "中心化与标准化", "Unknown centring method %1.": "未知的中心化方法 %1。",
    "Unknown scaling method %1.": "未知的标准化方法 %1。", "DeTrending": "去趋势",
    "The polynomial order must lie in [0, 10000000].": "多项式阶数必须在 [0, 10000000] 内。", "Derivative": "导数",
    "the derivative does not fit the data's columns.": "导数与数据的列数不符。", "Difference Derivative": "差分求导",
    "The derivative order must lie in [1, 10000000].": "导数阶数必须在 [1, 10000000] 内。", "Gap Derivative": "间隔求导",
    "The gap size must lie in [1, 10000000].": "间隔大小必须在 [1, 10000000] 内。",
    "The derivative order must lie in [1, 4].": "导数阶数必须在 [1, 4] 内。", "Gap-Segment Derivative": "间隔-分段求导",
    "The segment size must lie in [1, 10000000].": "分段大小必须在 [1, 10000000] 内。",
    "Savitzky-Golay Derivative": "Savitzky-Golay 求导", "The window sizes must lie in [1, 10000000].": "窗口大小必须在 [1, 10000000] 内。",
    "The polynomial order must lie in [1, %1] (left + right window - 1).": "多项式阶数必须在 [1, %1] 内（左窗口 + 右窗口 - 1）。",
    "The derivative order must lie in [1, %1] (the polynomial order).": "导数阶数必须在 [1, %1] 内（多项式阶数）。",
    "Interpolation": "插值", "The axis name is too long.": "坐标轴名称太长。",
    "The start and end points must be finite numbers.": "起点和终点必须是有限数。",
    "The interval must be at least 1e-8.": "间隔至少为 1e-8。", "The end point must be greater than the starting point.": "终点必须大于起点。",
    "the data have no X axis.": "数据没有 X 轴。", "the data have no X axis \"%1\".": "数据没有 X 轴“%1”。",
    "MSC": "MSC", "Unknown MSC method %1.": "未知的 MSC 方法 %1。", "Noise": "噪声",
    "The noise level must lie in [0, 1] (0 to 100 %).": "噪声水平必须在 [0, 1] 内（0 至 100 %）。",
    "The standard deviation must lie in [0, 10000000].": "标准差必须在 [0, 10000000] 内。", "Normalization": "归一化",
    "the method %1 does not belong to this command.": "方法 %1 不属于此命令。",
    "the peak index %1 does not exist: the data hold %2 variables.": "峰位序号 %1 不存在：数据只有 %2 个变量。",
    "Unknown normalisation method %1.": "未知的归一化方法 %1。", "The peak index must lie in [1, 10000000].": "峰位序号必须在 [1, 10000000] 内。",
    "Area Normalization": "面积归一化", "Maximum Normalization": "最大值归一化", "Mean Normalization": "均值归一化",
    "Peak Normalization": "峰值归一化", "Range Normalization": "极差归一化", "Unit Vector Normalization": "单位向量归一化",
    "OSC": "OSC", "The number of components must lie in [1, 10000000].": "成分数必须在 [1, 10000000] 内。",
    "Unknown OSC method %1.": "未知的 OSC 方法 %1。", "no dependent variable y chosen.": "未选择因变量 y。",
    "the data hold no dependent variable \"%1\".": "数据中没有因变量“%1”。",
    "the dependent variable holds missing or non-finite values.": "因变量含有缺失值或非有限值。",
    "Quantile Normalization": "分位数归一化", "Unknown quantile normalisation method %1.": "未知的分位数归一化方法 %1。",
    "Reduce Average": "降维平均", "Unknown direction %1 (0 variables, 1 samples).": "未知的方向 %1（0 变量，1 样本）。",
    "The reduction factor must lie in [2, 10000000].": "缩减因子必须在 [2, 10000000] 内。", "SNV": "SNV", "Smoothing": "平滑",
    "Gaussian Filter": "高斯滤波", "The window sizes must lie in [0, 10000000].": "窗口大小必须在 [0, 10000000] 内。",
    "The standard deviation must lie in (0, 10000000].": "标准差必须在 (0, 10000000] 内。", "Median Filter": "中值滤波",
    "Moving Average": "移动平均", "PLS Smoothing": "PLS 平滑",
    "The order of the differences must lie in [1, 10000000].": "差分阶数必须在 [1, 10000000] 内。",
    "Savitzky-Golay Smoothing": "Savitzky-Golay 平滑",
    "%1: this variable selection method is not available in this version; the data were not changed.":
        "%1：此版本不提供该变量选择方法，数据未更改。",
    "CARS-PLS": "CARS-PLS", "Fisher Ratio": "Fisher 比", "MIA-SVC": "MIA-SVC", "MIA-SVR": "MIA-SVR",
    "Moving Window PLS": "移动窗口 PLS", "MC-UVE-OPLS-DA": "MC-UVE-OPLS-DA", "UVE-OPLS-DA": "UVE-OPLS-DA",
    "MC-UVE-OPLS": "MC-UVE-OPLS", "UVE-OPLS": "UVE-OPLS", "S-Plot OPLS-DA": "S-Plot OPLS-DA", "S-Plot OPLS": "S-Plot OPLS",
    "MC-UVE-PCR": "MC-UVE-PCR", "UVE-PCR": "UVE-PCR", "MC-UVE-PLS-DA": "MC-UVE-PLS-DA", "UVE-PLS-DA": "UVE-PLS-DA",
    "MC-UVE-PLS": "MC-UVE-PLS", "UVE-PLS": "UVE-PLS", "Random Frog PLS": "随机蛙跳 PLS", "Random Frog PLS-DA": "随机蛙跳 PLS-DA",
    "Selectivity Ratio Methods": "选择性比率方法", "SR-OPLS": "SR-OPLS", "SR-OPLS-DA": "SR-OPLS-DA", "SR-PCR": "SR-PCR",
    "SR-PLS": "SR-PLS", "SR-PLS-DA": "SR-PLS-DA", "Stepwise MLR": "逐步 MLR", "Unweighted Loadings": "非加权载荷",
    "VIP Methods": "VIP 方法", "VIP-OPLS": "VIP-OPLS", "VIP-OPLS-DA": "VIP-OPLS-DA", "VIP-PCR": "VIP-PCR",
    "VIP-PLS": "VIP-PLS", "VIP-PLS-DA": "VIP-PLS-DA", "Weighted Loadings": "加权载荷",
    # Folder listings, JCAMP-DX remarks, plot-type dialogs, empty files
    "and %1 more": "及另外 %1 个", "cannot be read": "无法读取", "Left out of the list:": "未列入列表的文件：",
    "Read with remarks:": "读取时有提示的文件：", "Cannot read:": "无法读取：", "Not shown:": "未显示：",
    "line %1 of the data table begins at X = %2, but its first value lies at X = %3":
        "数据表第 %1 行起始于 X = %2，但其第一个值位于 X = %3",
    "the data table holds %1 points, but %2 declares %3": "数据表含 %1 个点，但 %2 声明为 %3",
    "Can't open the user document.": "无法打开用户文档。", "Please Select Data to be Plotted.": "请选择要绘图的数据。",
    "Row First": "行优先", "Column First": "列优先", "Priority": "优先级", "x-axis": "x 轴", "3D Surface": "三维曲面",
    "Image": "图像", "Dot line": "点线", "No.": "序号", "External Plot": "外部绘图", "Internal Plot": "内部绘图",
    "Dependant Variable y": "因变量 y", "Plot Style": "绘图样式",
    "The file holds no readable table.": "该文件中没有可读取的表格。",
    "The file cannot be read as a MATLAB file.": "该文件无法作为 MATLAB 文件读取。",
    "The file holds no numeric matrix that can be imported.": "该文件中没有可导入的数值矩阵。",
    "row %1 of the dependent variable \"%2\" is %3; only finite values can be processed.":
        "因变量“%2”的第 %1 行为 %3；只能处理有限数值。",
    # Model parameter panels.
    "Kendall's tau Correlation": "Kendall tau 相关",
    "Absolute Correlation Coefficient(1-|r|)": "绝对相关系数(1-|r|)",
    "Absolute Cosine(1-|c|)": "绝对余弦(1-|c|)",
    "Absolute Cosine(c)": "绝对余弦(c)",
    "Allow Empty Clusters": "允许空类",
    "Average Linkage": "平均连接法",
    "Bray Curtis": "Bray-Curtis 距离",
    "C Value": "C 值",
    "C-SVC": "C-SVC",
    "Centering Methods": "中心化方法",
    "Chebychev": "切比雪夫距离",
    "City Block": "城市街区距离",
    "Complete Linkage": "最长距离法",
    "Correlation Coefficient(r)": "相关系数(r)",
    "Cross-validation Methods": "交叉验证方法",
    "Custom": "自定义",
    "Degree of  Kernel Polynomial": "多项式核的次数",
    "Dependent Variable y in Order": "因变量 y 的顺序",
    "Distance Measure": "距离度量",
    "Distance Type": "距离参数",
    "Distance Weights": "距离权重",
    "Epsilon-SVR": "Epsilon-SVR",
    "Euclidean Distance": "欧氏距离",
    "False": "否",
    "Gamma Value": "γ 值",
    "Hamming.": "汉明距离",
    "Initial Centroid Guess": "初始质心猜测",
    "Initial Values Optimization": "初始值优化",
    "Interquartile Range(IQR)": "四分位距(IQR)",
    "Jaccard Coefficient": "Jaccard 系数",
    "K Class": "类别数 K",
    "K-fold": "K 折",
    "KPLS": "核 PLS",
    "Kernel Function": "核函数",
    "Kowalski": "Kowalski 距离",
    "Leav-one-out(LOO)": "留一法(LOO)",
    "Linear": "线性",
    "Linkage Methods": "连接方法",
    "Mahalanobis": "马氏距离",
    "Maximum Number of Iteration": "最大迭代次数",
    "Maximum Number of K Value": "K 值的最大数",
    "Maximum Number of PCs": "最大主成分数",
    "Mean": "均值",
    "Median Linkage": "中间距离法",
    "Median": "中位数",
    "Min": "最小值",
    "NIPALS Method": "NIPALS 方法",
    "None": "无",
    "O-PLS": "O-PLS",
    "Original": "原始顺序",
    "Over Clustering.": "过度聚类系数",
    "P Value": "P 值",
    "Parameters Setting.": "参数设置",
    "Percentage": "百分比",
    "Polynomial": "多项式",
    "Radial Basis Function": "径向基函数",
    "Random": "随机",
    "Reciprocal of Distance": "距离的倒数",
    "Reciprocal of Sample Number": "样本数的倒数",
    "Running Times": "运行次数",
    "SIMPLS Method": "SIMPLS 方法",
    "SVD Method": "SVD 方法",
    "SVM Type": "SVM 类型",
    "Sample Weights": "样本权重",
    "Scaling Methods": "标度化方法",
    "Sigmoid": "Sigmoid",
    "Single Linkage": "最短距离法",
    "Sorted": "排序",
    "Spearman Rank Correlation": "Spearman 秩相关",
    "Square Standard Deviation": "标准差的平方根",
    "Squared Euclidean": "欧氏距离平方",
    "Standard Deviation": "标准差",
    "Standardized Euclidean": "标准化欧氏距离",
    "Starting Sample": "起始样本",
    "Systematic Selection(Mode 112233)": "系统选择(模式 112233)",
    "Systematic Selection(Mode 123123 )": "系统选择(模式 123123)",
    "Systematic Selection(Mode 123123)": "系统选择(模式 123123)",
    "True": "是",
    "Ward Linkage": "Ward 离差平方和法",
    "nu-SVM": "nu-SVM",
    "nu-SVR": "nu-SVR",
    "nu_SVC": "nu-SVC",
    "with Intercept": "含截距",
    # The pretreatment parameter panels.
    "=": "=", "Build Calculator": "构建计算器", "Centering Methods": "中心化方法",
    "Common Amplification": "公共放大", "Common Offset": "公共偏移", "DOSC": "DOSC", "DP Value": "DP 值",
    "Derivative Order": "导数阶数", "End Point": "终点", "Examples": "示例", "Expression": "表达式",
    "Full MSC": "完全 MSC", "Gap Size": "间隔大小", "Interquartile Range(IQR)": "四分位距(IQR)",
    "Intervals": "间隔", "Label Name": "标签名称", "Lambda Value": "Lambda 值", "Lambdal Value": "Lambda 值",
    "Left Window Size": "左窗口大小", "Maximum Number of Iteration": "最大迭代次数", "Mean": "均值",
    "Median": "中位数", "Median Absolute Deviation": "中位数绝对偏差", "Min": "最小值", "Noise Level": "噪声水平",
    "Noise Level (Signal %)": "噪声水平（信号 %）", "None": "无", "Number of LVs": "潜变量数",
    "Number of Samples as Reference": "参考样本序号", "Number of Segament": "分段长度",
    "Number of Slack": "松弛量", "Order Difference": "差分阶数", "Parameters Setting.": "参数设置",
    "Polynomial Order": "多项式阶数", "Range": "极差", "Reduction Factor": "缩减因子",
    "Right Window Size": "右窗口大小", "Sample/Variable": "样本/变量", "Scaling Methods": "缩放方法",
    "Segment Size": "分段大小", "Square Standard Deviation": "标准差平方根", "Standard Deviation": "标准差",
    "Starting Point": "起点", "Target Selection": "目标选择", "Variable": "变量", "WEP Value": "WEP 值",
    "Window Size Synchronization": "窗口大小同步", "Wold S": "Wold S", "all": "全部",
    "nGap must be odd": "nGap 必须为奇数", "now nGap must be odd": "此时 nGap 必须为奇数",
    "now nSeg must be odd": "此时 nSeg 必须为奇数",
    # Background runners
    "Batch Running Information": "批处理运行信息",
    "Start": "开始",
    "Pause": "暂停",
    "Continue": "继续",
    "Canceling...": "正在取消...",
    "Data not Matched with the Model!": "数据与模型不匹配！",
    "New Samples Prediction": "新样本预测",
    "Model transfer is not available yet.": "模型传递尚不可用。",
    "Parameter optimisation is not available yet.": "参数优化尚不可用。",
    "Applying a model to new samples is not available yet.": "将模型应用于新样本尚不可用。",
    "No transferred model to apply.": "没有可应用的传递模型。",
    "The transferred model holds no model.": "传递模型中没有模型。",
    "Applying the model failed: %1": "应用模型失败：%1",
    "Applying the model failed.": "应用模型失败。",
    "No model to apply.": "没有可应用的模型。",
    "There are no samples to apply the model to.": "没有可应用模型的样本。",
    "The samples cannot be copied.": "无法复制样本。",
    "Data not Matched with the Model! The slave spectra do not have the transfer's variables.": "数据与模型不匹配！从机光谱的变量与传递不一致。",
    "\"%1\" cannot be applied to new samples.": "“%1”不能应用于新样本。",
    "The variables of \"%1\" cannot be selected.": "无法选择“%1”的变量。",
    "\"%1\" is not a method that can run here.": "“%1”不是可在此运行的方法。",
    "Data not Matched with the Model! The samples have %1 variables, the model %2.": "数据与模型不匹配！样本有 %1 个变量，模型有 %2 个。",
    "The samples hold values that are NaN or infinite.": "样本中含有 NaN 或无穷大的值。",
    "Validation Set has not Y :": "验证集中没有 Y：",
    "Please Select Model First.": "请先选择模型。",
    "No Matching of Datasets for Slave and Model.": "从机数据与模型不匹配。",
    "No Matching of Datasets for Master and Slave.": "主机与从机的数据不匹配。",
    "%1 runs as a model transfer with master and slave spectra.": "%1 作为模型传递运行，需要主机和从机光谱。",
    "CCA Model Transfer": "CCA 模型传递",
    "CCA Transferred Model": "CCA 传递模型",
    "The model cannot be copied.": "无法复制模型。",
    "PDS Model Transfer": "PDS 模型传递",
    "PDS Transferred Model": "PDS 传递模型",
    "SB Model Transfer": "SB 模型传递",
    "SB Transferred Model": "SB 传递模型",
    "TR Model Update": "TR 模型更新",
    "Only models fitted with their own method and data can be updated.": "只有带有自身方法和数据的模型才能更新。",
    "A model without y cannot be updated.": "没有 y 的模型不能更新。",
    "Updated Calibration Set": "更新的校正集",
    "The updated calibration set cannot be made.": "无法生成更新的校正集。",
    "The model's method cannot be copied.": "无法复制模型的方法。",
    "A model transfer runs one transfer or update method.": "模型传递只运行一个传递或更新方法。",
    "The samples to be added lie on another axis than \"%1\": theirs is %2, its own %3. To add them, every sample of \"%1\" is resampled onto their axis, and its columns become new variables.": "要添加的样本与“%1”不在同一坐标轴上：样本的为 %2，矩阵自身的为 %3。要添加它们，“%1”的每个样本都将重采样到样本的坐标轴上，其列成为新的变量。",
    "These column sets and subsets of it lose all their columns: %1.": "它的以下列集和子集将失去全部列：%1。",
    "These models were made on its variables and no longer take its samples, which then lie on the new axis: %1.": "以下模型基于它的变量建立，之后不再接受它的样本（样本将位于新的坐标轴上）：%1。",
    "Yes resamples \"%1\" and adds the samples; No adds nothing and leaves the project as it is.": "“是”重采样“%1”并添加样本；“否”不添加任何内容，项目保持原样。",
}

ZH_IN = {
    # The workflow's step pages: their titles follow the step buttons.
    ("MainWindowNew", "Variable Selection", "workflow step"): "波段选择",
    ("MainWindowNew", "Modeling"): "模型建立",
    ("MainWindowNew", "Validation"): "模型验证",
    ("MainWindowNew", "Validation", "new samples"): "新样本验证",
    ("MainWindowNew", "Prediction", "new samples"): "新样本预测",
}

# Batches and default parameters.
ZH.update({
    "A Method included in the same Group was Added already.": "同组的方法已经添加。",
    "Added as a New Batch": "添加为新批处理",
    "Apply": "应用",
    "At Least one Method with Dependent Variable y were Added in the List.": "列表中已添加至少一个含因变量 y 的方法。",
    "Batch": "批处理",
    "Batch Selection": "批处理选择",
    "Batch and Parameters": "批处理与参数",
    "Creat Batch": "创建批处理",
    "Create Batch": "创建批处理",
    "Create a Batch of Methods in the Current Project.": "在当前项目中创建方法批处理。",
    "Data Load from File": "从文件加载",
    "Default Parameter": "默认参数",
    "Default Parameter File (*.ZKD)": "默认参数文件 (*.ZKD)",
    "Default Parameters": "默认参数",
    "Default Parameters Setting.": "默认参数设置",
    "File Loaded Success.": "文件加载成功。",
    "File Opened in Failure.": "文件打开失败。",
    "File Saved Success!": "文件保存成功！",
    "Invalid File Format.": "文件格式无效。",
    "Load Batch": "加载批处理",
    "Method List is Empty.": "方法列表为空。",
    "Methods for Interpolation is Empty, Please Re-input.": "插值方法的标签名为空，请重新输入。",
    "Modify a Batch of the Current Project.": "修改当前项目的批处理。",
    "Move down": "下移",
    "Move up": "上移",
    "No Parameters Included in this Method!": "此方法不含参数！",
    "Running Information": "运行信息",
    "Save Batch": "保存批处理",
    "Save to File": "保存到文件",
    "Selected Methods": "已选方法",
    "Selected Node:": "已选节点：",
    "Sequence of the Added Methods were automatically Re-arranged according to the Logistic Running Order!":
        "已按运行的逻辑顺序自动重排所添加方法的次序！",
    "The Methods with Manual Operation cannot be Included in Batch Processing.": "需手动操作的方法不能加入批处理。",
    "There are some number in forceExclude are larger than %1, do you want to delete them?":
        "强制排除列表中有大于 %1 的编号，是否删除？",
    "There are some number in forceInclude are larger than %1, do you want to delete them?":
        "强制包含列表中有大于 %1 的编号，是否删除？",
    "This Method was Added already.": "此方法已经添加。",
    "This Node is not a Valid Method.": "此节点不是有效的方法。",
    "This is a File Fold": "这是一个文件夹",
    "Unknown Errors Happen.": "发生未知错误。",
    "file (*.ZK.xml)": "批处理文件 (*.ZK.xml)",
})

# The range check of a batch: each question is a parameter's prefix, the
# method's name and one of the range texts.
ZH.update({
    "Parameter Reduce Factor (": "参数 缩减因子（",
    "Parameter(x New Start) (": "参数（新 x 起点）（",
    "Parameter(x New End) (": "参数（新 x 终点）（",
    "Parameter PeakIndex (": "参数 峰位置（",
    "Parameter Left Window Size(": "参数 左窗口宽度（",
    "Parameter Left Window Size (": "参数 左窗口宽度（",
    "Parameter Right Window Size(": "参数 右窗口宽度（",
    "Parameter Degree(": "参数 多项式阶数（",
    "Parameter DiffOrder(": "参数 差分阶数（",
    "Parameter Gap(": "参数 间隔（",
    "Parameter Segment(": "参数 分段（",
    "Parameter Derivative(": "参数 导数阶数（",
    "Parameter Order(": "参数 阶数（",
    "Parameter StandardIndex(": "参数 参考样本（",
    "Parameter Maximum Number of PCs(": "参数 最大主成分数（",
    "Parameter Maximum Number of Variable(": "参数 最大变量数（",
    "Parameter Window Size(": "参数 窗口宽度（",
    "Parameter K-class of Model(": "参数 模型类别数 K（",
    "Parameter Maximum Number K-class(": "参数 最大近邻数 K（",
    ") is out of Range( [%1  %2] ), Do you Want to Re-set it to %3": "）超出范围 [%1  %2]，是否重置为 %3",
    ") is out of the Range( [%1  %2] ), Do You Want to Reset it to %3": "）超出范围 [%1  %2]，是否重置为 %3",
    ") is out of the Range( [%1  %2) ), Do you Want to Reset it to %3": "）超出范围 [%1  %2)，是否重置为 %3",
    ") is out of Range( (%1  %2] ), Do you Want to Reset it to %3": "）超出范围 (%1  %2]，是否重置为 %3",
    ") has no valid value on these data: its Range( [%1  %2] ) is empty, the data are too small for it.":
        "）在这些数据上没有有效值：其范围 [%1  %2] 为空，数据太小。",
    "Parameter Window Size of Variable Selection should be Odd, Do you Want to Re-set it to %1":
        "波段选择的窗口宽度应为奇数，是否重置为 %1",
    "Pretreat(%1): Parameter xNewEnd is Less than (or Equal to) xNewStart, Please Re-set it.":
        "预处理（%1）：参数新 x 终点小于（或等于）新 x 起点，请重新设置。",
    "Pretreat(%1): the data have no X axis to interpolate from.": "预处理（%1）：数据没有可用于插值的 X 轴。",
    "Pretreat(%1): the data have no X axis \"%2\" to interpolate from.": "预处理（%1）：数据没有可用于插值的 X 轴“%2”。",
    "%1: the values accepted could not be written into the method: %2": "%1：已接受的值无法写入该方法：%2",
    "the number of variables is too large": "变量数过大",
})

# The cross-validation set-up page.
ZH.update({
    "Leave-One-Out (LOO))": "留一法(LOO)",
    "Systematic Selection (Mode 112233)": "系统选择(模式 112233)",
    "Systematic Selection (Mode 123123)": "系统选择(模式 123123)",
    "Number of Segments": "分组数",
    "Number of Samples in each Segment": "每组样本数",
    "Number of Segment": "分组编号",
    "Number of Samples": "样本数",
    "Sample No.": "样本编号",
    "Samples in \n Current Segment:": "当前分组\n中的样本：",
    "Samples not Found \n in any Segment:": "未分入任何\n分组的样本：",
})

# Apply Batch.
ZH.update({
    "Apply a Batch of the Current Project to its Data.": "将当前项目的批处理应用于其数据。",
    "Datasets and Batch Selection": "数据集与批处理选择",
    "Dependent Variable y": "因变量 y",
    "(The First y (y1) will be Applied for Variable Selection or OSC Pre-treatment etc., if Involved.)":
        "（如涉及波段选择或 OSC 预处理等，将使用第一个 y (y1)。）",
    "Training Set Selection": "训练集选择",
    "Validation Set Selection": "验证集选择",
    "Prediction Set Selection": "预测集选择",
    "Method": "方法",
    "Data Size not Matched!": "数据尺寸不匹配！",
    "Data Length of Row and Column must be both Larger than 2.": "数据的行数和列数都必须大于 2。",
    "Data Length of Row and Column must be both Larger than 1.": "数据的行数和列数都必须大于 1。",
    "Please Complete the Table for Cross-validation First.": "请先完成交叉验证表。",
    "Please Select Dependent Variable y First.": "请先选择因变量 y。",
    "Please Check Data Length of Dependent Variable y.": "请检查因变量 y 的个数。",
    "The Training Set cannot be Empty.": "训练集不能为空。",
    "Data Size for Training and Validation not Matched!": "训练集与验证集的数据尺寸不匹配！",
    "Data Size for Training and Prediction not Matched!": "训练集与预测集的数据尺寸不匹配！",
    "The Number of Samples should be Larger than the Number of Variables.": "样本数应大于变量数。",
    "Calculation in Failure.": "计算失败。",
})

# The pretreatment and sample partition dialogs.
ZH.update({
    "COW (Correlation Optimized Warping) Method for Alignment": "COW（相关优化翘曲）对齐方法",
    "COW with Manual Operation": "手动操作的 COW",
    "Linear Offset Method for Baseline Correction": "线性偏移基线校正方法",
    "airPLS Method for Baseline Correction": "airPLS 基线校正方法",
    "airPLS with Manual Operation for Baseline Correction": "手动操作的 airPLS 基线校正",
    "Variable Scaling.": "变量缩放。",
    "De-trending.": "去趋势。",
    "Direct Difference Method for Derivative": "直接差分求导方法",
    "Savitzky-Golay Method for Derivative": "Savitzky-Golay 求导方法",
    "Gap Method for Derivative": "Gap 求导方法",
    "Gap-Seg Method for Derivative": "Gap-Seg 求导方法",
    "Gaussian Filter for Smoothing.": "高斯滤波平滑。",
    "No X-axis is Included in the Selected Data and cannot be Processed.": "所选数据不含 X 轴，无法处理。",
    "Kennard-Stone": "Kennard-Stone",
    "SPXY Partition": "SPXY 划分",
    "PCA-Score Kennard-Stone": "PCA 得分 Kennard-Stone",
    "Random Partition": "随机划分",
    "Y Uniform Sample Partition": "Y 均匀样本划分",
    "Manual": "手动",
    "Add Noise": "添加噪声",
    "Sample Normalization": "样本归一化",
    "SNV Transformation": "SNV 变换",
    "Quantile": "分位数",
    "Moving Average for Smoothing.": "移动平均平滑。",
    "Median Filter Method for Smoothing.": "中值滤波平滑方法。",
    "Savitzky Golay Method for Smoothing": "Savitzky Golay 平滑方法",
    "Penalized Least Squares": "惩罚最小二乘",
    "Savitzky Golay Method for Derivative": "Savitzky Golay 求导方法",
    "Data Selection": "数据选择",
    "Original Data": "原始数据",
    "Results after Processing.": "处理后的结果。",
    "Parameters Setting & Data Preview": "参数设置与数据预览",
    "Data Pre-processing": "数据预处理",
    "Sample Partition Parameters": "样本划分参数",
    "Calibration Set Sample Num": "校正集样本数",
    "Validation Set Sample Num": "验证集样本数",
    "Calibration Set Name": "校正集名称",
    "Validation Set Name": "验证集名称",
    "Please Select the Sample Table.": "请选择样本表。",
    "\n\nexception in %1():  %2": "\n\n%1() 中发生异常：%2",
    "Error!": "错误！",
    "Please Select the Right Matrix.": "请选择正确的矩阵。",
    "Calibration Set No.": "校正集编号",
    "Row No. is too Large!": "行号过大！",
    "Some Row No. is repeated!": "有行号重复！",
    "Calibration Set No. is Empty!": "校正集编号为空！",
    "Calibration Set No. contains illegal character!": "校正集编号含有非法字符！",
    "Center Method": "中心化方法",
    "Scale Method": "缩放方法",
    "PC Num": "主成分数",
    "Y Titles": "Y 标题",
    # The manual alignment and baseline tools.
    "Manual Operation for Alignment": "手动对齐操作",
    "Manual Operation for Baseline Correction": "手动基线校正操作",
    "Number of Samples in each Group": "每组样本数",
    "Distance among Samples": "样本间距",
    "Applied Samples using Selected Data Points of Current Sample": "使用当前样本所选数据点的样本",
    "Next Group": "下一组",
    "Previous Group": "上一组",
    "Current Group": "当前组",
    "Reference Sample Selection": "参考样本选择",
    "Sample Mean": "样本均值",
    "Baseline Fitting Order and Applied Samples": "基线拟合阶数与应用样本",
    "Current Selected Samples(using Ctrl Key)": "当前选中样本（使用 Ctrl 键）",
    "Current Samples": "当前样本",
    "Displayed Lists Selection": "显示内容选择",
    "Selected Baseline": "所选基线",
    "Fitting Order": "拟合阶数",
    "More Data Points need to be Selected for Fitting to the Following Samples:": "以下样本需要选择更多数据点才能拟合：",
})

# The expression calculator and its keypad.
ZH.update({
    "Define Expression": "定义表达式",
    "Variable/Sample": "变量/样本",
    "Operators": "运算符",
    "Exponential and Rounding": "指数与取整",
    "Trigonometric": "三角函数",
    "Digits": "数字",
    "Undo": "撤销",
    "Clear": "清除",
    "Calculation (Sample/Variable)": "计算(样本/变量)",
    "Parameters Setting and Data Calculation": "参数设置与数据计算",
    "New Column": "新列",
    "New Row": "新行",
    "Please Generate Suitable Expression First.": "请先生成合适的表达式。",
    "aborting...": "计算中止……",
    "The result is a %1 x %2 matrix; only a single row of %3 values can be placed in the data.":
        "结果是 %1 x %2 的矩阵;只有含 %3 个值的单独一行才能放入数据。",
    "The result is a %1 x %2 matrix; only a single column of %3 values can be placed in the data.":
        "结果是 %1 x %2 的矩阵;只有含 %3 个值的单独一列才能放入数据。",
})

# The model parameter dialogs and the SVM grid search.
ZH.update({
    "Grid Search": "网格搜索",
    "Find Best": "查找最优",
    "Use Setting": "使用此设置",
    "End": "终点",
    "Levels": "层数",
    "Log10(Gamma)": "Log10(Gamma)",
    "Log10(C)": "Log10(C)",
    "Log10(C)/Nu": "Log10(C)/Nu",
    "The start and end of both axes must be numbers.": "两个坐标轴的起点和终点都必须是数字。",
    "The search did not finish.": "搜索未完成。",
    "The grid search failed: %1": "网格搜索失败：%1",
    "RMSE(Val)": "RMSE(验证)",
    "Accuracy %": "准确率 %",
    "C": "C",
    "Gamma": "Gamma",
    "Grid Search Running": "网格搜索运行中",
    "PLS Method for Modeling": "PLS 建模方法",
    "Cross-validation": "交叉验证",
    "MCCV(Monte Carlo Cross-validation)": "MCCV(蒙特卡罗交叉验证)",
    "Test Set": "测试集",
    "Leave-one-out(LOO)": "留一法(LOO)",
    "Maximum Number of LVs": "最大潜变量数",
    "Please Check the Sample Table for Cross-validation.": "请检查交叉验证的样本表。",
    "Are you sure you want to change the parameters? if so the pretreat methods and parameters recommended will "
    "be cleared, and the results of subsequent steps will be cleared also.":
        "确定要修改参数吗？如果修改，推荐的预处理方法和参数将被清除，后续步骤的结果也将被清除。",
    "Are you sure you want to change the parameters? if so the results of subsequent steps will be cleared.":
        "确定要修改参数吗？如果修改，后续步骤的结果将被清除。",
    "Are you sure you want to change the parameters? if so the pretreat methods and parameters recommended will "
    "be cleared.": "确定要修改参数吗？如果修改，推荐的预处理方法和参数将被清除。",
    "PCA Method for Exploratory Analysis": "PCA 探索性分析方法",
    "PCA-MD Method for Classification": "PCA-MD 分类方法",
    "PCR Method for Regression": "PCR 回归方法",
    "PLS Method for Regression": "PLS 回归方法",
    "PLS2 Method for Regression": "PLS2 回归方法",
    "PLS2DA Method for Classification": "PLS2DA 分类方法",
    "PLS-DA Method for Classification": "PLS-DA 分类方法",
    "SVC for Classification": "SVC 分类",
    "SVC Parameters Setting.": "SVC 参数设置",
    "SVR Method for Regression": "SVR 回归方法",
    "SVR Parameters Setting.": "SVR 参数设置",
    "There is no training matrix to search on.": "没有可供搜索的训练矩阵。",
    "The training matrix has no dependent variable \"%1\".": "训练矩阵中没有因变量“%1”。",
    "nu-SVC": "nu-SVC",
    "Degree": "阶数",
    "nu": "nu",
    "Grid": "网格",
    "Classify Number": "分类数",
    "Classify": "分类",
    "Class No.": "类别号",
    "Sample Size": "样本数",
    "Samples Index": "样本序号",
    "Modify Model using New Samples and/or Variables": "使用新样本和/或变量修改模型",
    "Data Change": "数据更改",
    "Modeling Methods Change": "建模方法更改",
    "Replace the Original Model": "替换原模型",
    "using Marked or UnMarked Data": "使用标记或未标记数据",
    "using New Data": "使用新数据",
    "Marked or Unmarked Sample/Variable Selection": "标记或未标记样本/变量选择",
    "Marked": "已标记",
    "Unmarked": "未标记",
    "Column Length not Matched.": "列数不匹配。",
    "%1 holds custom cross-validation segments, which cannot be rebuilt for %2 samples; choose another kind of cross-validation for it.": "%1 使用自定义交叉验证分组，无法为 %2 个样本重建；请为其选择其他交叉验证方式。",
    "The Traning Set cannot be Empty.": "训练集不能为空。",
    "The Number of Samples must be Larger than the Number of Variables.": "样本数必须大于变量数。",
    "Modeling in Failure.": "建模失败。",
    "The run ended without a new model; nothing was added to the project.": "运行结束但未生成新模型；项目中未添加任何内容。",
})

# The model set-up dialogs and the tree's "Modeling" sub-menu.
ZH.update({
    "Euclidean": "欧氏距离", "Cosine(c)": "余弦(c)", "Hamming": "汉明距离", "Jaccard": "Jaccard 距离",
    "PCA": "PCA", "PCA-MD": "PCA-MD", "PCR": "PCR", "PLS": "PLS", "PLS-DA": "PLS-DA", "PLS2": "PLS2",
    "PLS2-DA": "PLS2-DA", "O-PLS-DA": "O-PLS-DA", "MLR": "MLR", "KNN": "KNN", "SVC": "SVC", "SVR": "SVR",
    "K-means": "K-means", "HCA": "HCA",
    "Data Selection and Pre-processing": "数据选择与预处理",
    "Data Size is not Larger enough for Modeling.": "数据量不足以建模。",
    "No Matching of Datasets for Training and Prediction.": "训练集与预测集的数据不匹配。",
    "No Matching of Datasets for Training and Validation.": "训练集与验证集的数据不匹配。",
    "Number of Samples  ": "样本数  ",
    "Please Select Data First for Modeling.": "请先选择建模数据。",
    "Prediction Set": "预测集", "Validation Set": "验证集",
    "Samples in \nCurrent Segment:": "当前分段\n中的样本：",
    "Samples not Found \nin any Segment:": "未在任何分段\n中的样本：",
    "Clustering Methods": "聚类方法",
    "HCA Method for Exploratory Analysis": "HCA 探索性分析方法",
    "HCA Parameters Setting.": "HCA 参数设置",
    "Class No.": "类别号", "Class Number of Clustering.": "聚类类别数",
    "Initial Clustering Samples": "初始聚类样本", "Initial Samples": "初始样本", "Selected Samples": "选择样本",
    "K-means Method for Exploratory Analysis": "K-means 探索性分析方法",
    "K-means Parameters Setting.": "K-means 参数设置",
    "Over Clustering * Class Number of Clustering must be less than Samples": "过聚类系数 × 聚类类别数必须小于样本数",
    "Percentage * Samples must be greater than 2": "百分比 × 样本数必须大于 2",
    "Percentage(%)": "百分比(%)",
    "Please Check the Table of Initial Clustering Samples.": "请检查初始聚类样本表。",
    "KNN Method for Classification": "KNN 分类方法", "KNN Parameters Setting.": "KNN 参数设置",
    "MLR Method for Regression": "MLR 回归方法",
    "The Number of Variables must be less than the Number of Samples in each Cross-validation Running.":
        "每次交叉验证运行中，变量数必须小于样本数。",
    "O-PLS Method for Regression": "O-PLS 回归方法",
    "O-PLS-DA Method for Classification": "O-PLS-DA 分类方法",
})

# The model result windows.
ZH.update({
    "T2 Value": "T2 值",
    "Leverage Value": "杠杆值",
    "Leverage Sample": "样本杠杆值",
    "Loadings": "载荷",
    "Suggested PC": "建议主成分",
    "Calibration Set": "校正集",
    "Hotelling's T2": "Hotelling T2",
    "a": "α",
})

# The residuals, explained-variance, per-sample variance and influence windows.
ZH.update({
    "Q-r Value": "Q 残差值", "Explained": "解释", "Residuals": "残差", "Dataset X": "数据集 X",
})

# The predicted versus reference, coefficients and X and Y loadings windows.
ZH.update({
    "Beta Coefficients": "回归系数", "X Loadings": "X 载荷", "Y Loadings": "Y 载荷", "Dataset X": "数据集 X",
})

# Variable selection commands: names and the messages of a run.
ZH.update({
    " and ": " 和 ",
    "%1 latent variables were asked for; %2 samples and %3 variables allow at most %4.":
        "要求 %1 个潜变量；%2 个样本和 %3 个变量最多允许 %4 个。",
    "%1: the data have %2 variables; %3 were dropped.": "%1：数据有 %2 个变量；已舍弃 %3。",
    "%1: there are no data to select variables from.": "%1：没有可供选择变量的数据。",
    "at least two samples are needed, the data have %1.": "至少需要两个样本，数据只有 %1 个。",
    "cancelled.": "已取消。",
    "forced-in variables %1": "强制包含的变量 %1",
    "forced-out variables %1": "强制排除的变量 %1",
    "no variable is selected.": "没有选中任何变量。",
    "%1: no variable is selected.": "%1：没有选中任何变量。",
    "the calculation failed.": "计算失败。",
    "the cross-validation division does not fit the %1 samples.": "交叉验证的分组与 %1 个样本不符。",
    "the cross-validation needs at least two segments.": "交叉验证至少需要两个分组。",
    "the custom cross-validation has no segment vector.": "自定义交叉验证没有分组向量。",
    "the custom segment vector has %1 entries for %2 samples.": "自定义分组向量有 %1 项，而样本有 %2 个。",
    "the data have %1 variables, the selection was made on %2.": "数据有 %1 个变量，而选择是在 %2 个变量上做的。",
    "the data have no dependent variable y \"%1\".": "数据中没有因变量 y “%1”。",
    "the data have no variables.": "数据没有变量。",
    "the data hold values that are not finite.": "数据中含有非有限值。",
    "the dependent variable holds values that are not finite.": "因变量中含有非有限值。",
    "the method needs a dependent variable y.": "该方法需要因变量 y。",
    "the method takes %1 dependent variable y, %2 were given.": "该方法接受 %1 个因变量 y，给出了 %2 个。",
    "the selected columns could not be kept.": "无法保留所选的列。",
    "the selection names variable %1 of %2.": "选择中包含第 %1 个变量（共 %2 个）。",
    "this variable selection method has no computation.": "该变量选择方法没有计算。",
    "at least two runs are needed.": "至少需要运行两次。",
    "each run takes %1 of the %2 samples (ratio %3), too few for %4 latent variables.":
        "每次运行取 %2 个样本中的 %1 个（比例 %3），不足以建立 %4 个潜变量。",
    "Moving Window PLS2": "移动窗口 PLS2",
    "Moving Window PLS2-DA": "移动窗口 PLS2-DA",
    "Moving Window PLS-DA": "移动窗口 PLS-DA",
    "UVE-PLS2-DA": "UVE-PLS2-DA",
    "UVE-PLS2": "UVE-PLS2",
    "Variable Selection Result": "变量选择结果",
})

# The biplot and loading weights windows.
ZH.update({
    "Loadings to Origin": "载荷连至原点",
    "Loading Weights": "载荷权重",
    "Y Loadings": "Y 载荷",
})

# The search methods of variable selection run as commands.
ZH.update({
    "%1 latent variables were asked for; calibration sets of %2 samples and %3 variables allow at most %4.":
        "要求 %1 个潜变量；%2 个样本和 %3 个变量的校正集最多允许 %4 个。",
    "each run takes %1 variables; the %2 variables of the data allow 1 to %3.":
        "每次运行取 %1 个变量；数据的 %2 个变量允许 1 到 %3 个。",
    "the walk starts from %1 variables, the data have %2.": "搜索从 %1 个变量开始，而数据只有 %2 个。",
    "CARS needs at least two variables.": "CARS 至少需要两个变量。",
    "at least two sampling runs are needed.": "至少需要两次采样运行。",
    "the sampling ratio %1 leaves %2 of the %3 samples in each run, fewer than the %4 latent variables + 1.":
        "采样比例 %1 使每次运行只保留 %3 个样本中的 %2 个，少于 %4 个潜变量加 1。",
    "at least one latent variable is needed.": "至少需要一个潜变量。",
    "the window of %1 variables is larger than the %2 variables of the data.": "%1 个变量的窗口大于数据的 %2 个变量。",
    "the window size must be odd and at least 7, not %1.": "窗口大小必须为奇数且至少为 7，而不是 %1。",
    "y \"%1\": %2": "y “%1”：%2",
    "at least three samples are needed, the data have %1.": "至少需要三个样本，数据只有 %1 个。",
    "no variable enters the regression at the significance level %1.": "在显著性水平 %1 下没有变量进入回归。",
    "the threshold is the significance level of the F test and must lie between 0.01 and 0.99, not %1.":
        "阈值是 F 检验的显著性水平，必须在 0.01 到 0.99 之间，而不是 %1。",
})

# The validation and prediction dialogs, and the model transfer and update
# dialogs.
ZH.update({
    "Applied Model": "应用模型",
    "Warning.": "警告。",
    "No Dependent Variable y Contained in the Current Dataset.": "当前数据集中不含因变量 y。",
    "Master Selection": "主机数据选择",
    "Slave Selection": "从机数据选择",
    "Model Selection": "模型选择",
    "Data Selection and Parameter Setting": "数据选择与参数设置",
    "Please Select the Master Data First.": "请先选择主机数据。",
    "CCA Method for Model Transfer": "CCA 模型传递方法",
    "PDS Method for Model Transfer": "PDS 模型传递方法",
    "SB Method for Model Transfer": "SB 模型传递方法",
    "TR Method for Model Update": "TR 模型更新方法",
    "Background Correction": "背景校正",
    "Window Size": "窗口大小",
    "Tolerance": "容差",
    "Slave Matrix has real Y.": "从机矩阵含真实 Y 值。",
    "Slave Set has not Y :": "从机数据集不含 Y：",
    "Weight of Transfer Samples": "传递样本权重",
})

# The result windows of validations and predictions of new samples.
ZH.update({
    "External Validation Set": "外部验证集",
})

# Pretreatments applied to new samples with what they fitted.
ZH.update({
    "the stored reference spectrum has %1 values; the data have %2 variables.":
        "保存的参考光谱有 %1 个值；数据有 %2 个变量。",
    "the stored reference spectrum is not valid.": "保存的参考光谱无效。",
})

# The workflow's first three step pages (import, anomaly detection, sample
# partition), and the step page base they share.
ZH.update({
    "Scores": "得分",
    "Recover Step": "恢复本步",
    "Pre Step": "上一步",
    "Original Spectra": "原始谱图",
    "Function": "方法",
    "KS": "KS",
    "KS (PCA-Score)": "KS (PCA 得分)",
    "SPXY": "SPXY",
    "Calibration Num": "校正集数目",
    "Validation Num": "验证集数目",
    "Wanning": "警告",
    "Calibration sample number must more than two.": "校正集样本数必须不少于两个。",
    "Validation sample number must more than two.": "验证集样本数必须不少于两个。",
    "Do you want to delete subsequent steps and recalculate?": "是否删除后续步骤并重新计算？",
    "Project Pattern": "项目模式",
    "Pattern 1": "模式 1",
    "Pattern 2": "模式 2",
    "Pattern 3": "模式 3",
    "Pattern 4": "模式 4",
    "Pattern 5": "模式 5",
    "Pattern 6": "模式 6",
    "The batch holds no workflow step to search.": "批处理中没有可搜索的工作流步骤。",
    "This step has no search.": "此步骤没有搜索。",
})

# The pretreatment step page, its default-parameter dialog and the step's
# method recommendation and parameter optimisation.
ZH.update({
    "A PCA model has no y to judge pretreatments by.": "PCA 模型没有 y，无法据此评判预处理。",
    "A method of the chain could not be copied.": "无法复制方法链中的方法。",
    "Available Method": "可选方法",
    "Choose at most %1 methods to recommend among.": "最多选择 %1 种方法进行推荐。",
    "Choose the methods to recommend among.": "请选择参与推荐的方法。",
    "Compute Pretreat": "计算预处理",
    "Default Parameter Set": "默认参数设置",
    "Model Parameter Set": "模型参数设置",
    "Normalization and standard normal variables can only choose one at most": "归一化与标准正态变量最多只能选择其一",
    "Optimize Parameter": "优化参数",
    "Optimized: %1 (cross-validated error %2)": "优化结果：%1（交叉验证误差 %2）",
    "ParameterSetting": "参数设置",
    "Pre Step": "上一步",
    "Pretreat Default Parameters Setting": "预处理默认参数设置",
    "Pretreat Method List": "预处理方法列表",
    "Pretreated Spectra": "预处理后光谱",
    "Recommend Method": "推荐方法",
    "Recommended: %1 (cross-validated error %2)": "推荐结果：%1（交叉验证误差 %2）",
    "Recover Method": "恢复方法",
    "Recover Parameter": "恢复参数",
    "Result Plot": "结果图",
    "Selected Method": "已选方法",
    "Skip Pretreat": "跳过预处理",
    "The calibration set of the sample partition was not found.": "未找到样本划分的校正集。",
    "The chain holds no method to optimize.": "方法链中没有可优化的方法。",
    "The methods refuse these parameters.": "方法不接受这些参数。",
    "The project has no model command.": "项目没有模型命令。",
    "The project has no model kind to judge pretreatments by.": "项目没有用于评判预处理的模型类型。",
})

# The variable-selection step page, its parameter pane and the step's search.
ZH.update({
    "Variable Selection Method": "变量选择方法",
    "ParameterSetting": "参数设置",
    "Optimize Parameter": "优化参数",
    "Recover Parameter": "恢复参数",
    "Skip Variable Selection": "跳过变量选择",
    "Pre Step": "上一步",
    "Do you want to delete subsequent steps and recalculate?": "是否删除后续步骤并重新计算？",
    "A project without Y values has no prediction error to optimise.": "没有 Y 值的项目没有可供优化的预测误差。",
    "Pretreated Spectra with Variable Selection Maker": "带变量选择标记的预处理光谱",
    "Result Plot": "结果图",
    "Are you sure you want to clear the currently selected variable, re-optimize the parameters and select the variable?":
        "确定要清除当前选择的变量，重新优化参数并选择变量吗？",
    "Are you sure you want to clear the currently selected variable, optimize the parameters and re-select the variable?":
        "确定要清除当前选择的变量，优化参数并重新选择变量吗？",
    "Batch Methods Used": "所用批处理方法",
    "Do you want to restore the optimized parameters?": "是否恢复优化后的参数？",
    "Are you sure you want to select all variables?": "确定要选择全部变量吗？",
    "Are you sure you want to select all variables? If so, we will delete the subsequent step results.":
        "确定要选择全部变量吗？如果是，将删除后续步骤的结果。",
    "Parameters is changed, we will delete subsequent steps": "参数已更改，将删除后续步骤",
    "There is a need to select variables instead of samples": "需要选择变量而不是样本",
    "At least two variable needs to be selected": "至少需要选择两个变量",
    "Variable selection is changed, do you want to recalculate?": "变量选择已更改，是否重新计算？",
    "Variable selection is changed, do you want to delete subsequent steps and recalculate?":
        "变量选择已更改，是否删除后续步骤并重新计算？",
    "Algorithm": "算法",
    "Maximum Latent Variables": "最大潜变量数",
    "Centering": "中心化",
    "Scaling": "标准化",
    "Cross Validation": "交叉验证",
    "Y Order": "Y 顺序",
    "Segments": "分组数",
    "Start Sample": "起始样本",
    "Noise Variables": "噪声变量数",
    "Samplings": "采样次数",
    "Ratio": "比例",
    "Random Sampling": "随机采样",
    "SVM Type": "SVM 类型",
    "Kernel Type": "核函数类型",
    "Degree": "阶数",
    "Gamma": "Gamma",
    "C": "C",
    "Nu": "Nu",
    "P": "P",
    "Variables per Run": "每次运行的变量数",
    "Evaluation": "评价方式",
    "Window Width": "窗口宽度",
    "Iterations": "迭代次数",
    "Initial Variables": "初始变量数",
    "Parameters": "参数",
    "Selection": "选择",
    "No Limit": "不限",
    "e.g. 1,5,20": "例如 1,5,20",
    "Threshold": "阈值",
    "Maximum Variables": "最大变量数",
    "Forced In": "强制选入",
    "Forced Out": "强制排除",
    "This method has no parameters to set.": "此方法没有需要设置的参数。",
    "Choose a variable-selection method first.": "请先选择变量选择方法。",
    "A project without y has no prediction error to judge the selection by.": "没有 y 的项目没有可用于评价变量选择的预测误差。",
    "The project has no model command.": "项目中没有建模命令。",
    "\"%1\" has no parameters to optimize.": "“%1”没有可优化的参数。",
    "The method could not be copied.": "无法复制该方法。",
    "The method refuses these parameters.": "该方法不接受这些参数。",
    "The data could not be copied.": "无法复制数据。",
    "The search has no copy of the data to work on.": "搜索没有可处理的数据副本。",
    "The best parameters could not be applied.": "无法应用最佳参数。",
    "Optimized: %1 (cross-validated error %2)": "已优化：%1（交叉验证误差 %2）",
})

# The modelling, validation and new-sample step pages.
ZH.update({
    "Pre Step": "上一步",
})

# The parameter dialogs of the variable-selection methods.
ZH.update({
    "Included Variables by Force": "强制包含的变量",
    "Excluded Variables by Force": "强制排除的变量",
    "Maximum Number of Variables": "最大变量数",
    "Algorithms Selection": "算法选择",
    "Cross-validation Method (to Variable y)": "交叉验证方法（对变量 y）",
    "Number of Noise Variable": "噪声变量数",
    "Sampling Ratio": "采样比例",
    "Regression Coefficient": "回归系数",
    "SR Value": "SR 值",
    "Evaluation Index": "评价指标",
    "Number of Initialized Variable": "初始变量数",
    "Number of Total Variables": "变量总数",
    "SVM Parameter:": "SVM 参数：",
    "nu must be greater than 0; the stored nu is kept.": "nu 必须大于 0；保留已存储的 nu。",
    "The Number of Running Times": "运行次数",
    "Number of Variables each Time": "每次的变量数",
    "Margin or RMSE Value": "间隔或 RMSE 值",
    "Margin or ACC Value using Cross-validation": "交叉验证的间隔或准确率",
    "Margin Value": "间隔值",
    "RMSE": "RMSE",
    "ACC Value": "准确率",
    "Rand Sampling.": "随机采样",
    "The stored value lies outside %1; it is kept until this field is changed.": "存储的值超出 %1；在修改此字段之前保持不变。",
    "%1 to %2": "%1 至 %2",
})

# The result windows of a finished variable selection.
ZH.update({
    "Back": "返回",
    "Selected": "已选择",
    "Included by Force": "强制选入",
    "Excluded by Force": "强制排除",
    "Unselected": "未选择",
    "horizontalLine1": "水平线1",
    "horizontalLine2": "水平线2",
    "#": "#",
    "State": "状态",
    "Selected Data": "选中数据",
    "V-Line (1)": "竖线 (1)",
    "V-Line (2)": "竖线 (2)",
})

# The variable-selection dialogs and panes: their shared frame and the UVE
# family.
ZH.update({
    "Variable Selection results is empty.": "变量选择结果为空。",
    "Parameters Setting Success. Do You Want to Apply them for New Running Now?":
        "参数设置成功。是否现在用新参数重新运行？",
    "advanced options setting": "高级选项设置",
    "UVE(O-PLS) Method for Variable Selection": "UVE(O-PLS) 变量选择方法",
    "UVE(O-PLS-DA) for Variable Selection": "UVE(O-PLS-DA) 变量选择",
    "UVE(PCR) for Variable Selection": "UVE(PCR) 变量选择",
    "UVE(PLS) for Variable Selection": "UVE(PLS) 变量选择",
    "Run": "运行",
    "Select...": "选择...",
    "Results": "结果",
    "Parameters Setting and Running Results": "参数设置与运行结果",
    "Number of Added Noise": "添加噪声变量数",
})

# The variable-selection dialogs and panes of the selectivity-ratio, VIP,
# MC-UVE, Fisher-ratio, loading, stepwise-MLR and S-plot methods.
ZH.update({
    "SR(PLS) for Variable Selection": "SR(PLS) 变量选择",
    "SR(PLS-DA) for Variable Selection": "SR(PLS-DA) 变量选择",
    "SR(O-PLS) Method for Variable Selection": "SR(O-PLS) 变量选择方法",
    "SR(O-PLS-DA) for Variable Selection": "SR(O-PLS-DA) 变量选择",
    "SR(PCR) for Variable Selection": "SR(PCR) 变量选择",
    "VIP(PLS) for Variable Selection": "VIP(PLS) 变量选择",
    "VIP(PLS-DA) for Variable Selection": "VIP(PLS-DA) 变量选择",
    "VIP(O-PLS) Method for Variable Selection": "VIP(O-PLS) 变量选择方法",
    "VIP (O-PLS-DA) for Variable Selection": "VIP (O-PLS-DA) 变量选择",
    "VIP(PCR) for Variable Selection": "VIP(PCR) 变量选择",
    "MC-UVE(PLS) for Variable Selection": "MC-UVE(PLS) 变量选择",
    "MC-UVE(PLS-DA) for Variable Selection": "MC-UVE(PLS-DA) 变量选择",
    "MC-UVE(O-PLS) Method for Variable Selection": "MC-UVE(O-PLS) 变量选择方法",
    "MC-UVE(O-PLS-DA) Method for Variable Selection": "MC-UVE(O-PLS-DA) 变量选择方法",
    "MC-UVE(PCR) Method for Variable Selection": "MC-UVE(PCR) 变量选择方法",
    "Fisher Ratio Method for Variable Selection": "Fisher 比变量选择方法",
    "Weighted Method for Variable Selection": "加权载荷变量选择方法",
    "Unweighted Method for Variable Selection": "非加权载荷变量选择方法",
    "Stepwise MLR Method for Variable Selection": "逐步 MLR 变量选择方法",
    "S-plot(O-PLS) Method for Variable Selection": "S-plot(O-PLS) 变量选择方法",
    "S-plot(O-PLS-DA) for Variable Selection": "S-plot(O-PLS-DA) 变量选择",
    "Each run takes %1 of the %2 samples (sampling ratio %3), too few for %4 latent variables: a run needs at "
    "least %5 samples. Raise the sampling ratio or lower the number of latent variables.":
        "每次运行从 %2 个样本中取 %1 个（采样比例 %3），不足以建立 %4 个潜变量：每次运行至少需要 %5 个样本。"
        "请提高采样比例或减少潜变量数。",
})

# The dialogs, panes and panels of MIA, CARS, moving-window PLS and Random
# Frog variable selection.
ZH.update({
    "CARS(PLS) Method for Variable Selection": "CARS(PLS) 变量选择方法",
    "MWPLS Method for Variable Selection": "MWPLS 变量选择方法",
    "MIA(SVC) Method for Variable Selection": "MIA(SVC) 变量选择方法",
    "MIA (for SVR) for Variable Selection": "MIA（用于 SVR）变量选择",
    "Random Frog(PLS) Method for Variable Selection": "Random Frog(PLS) 变量选择方法",
    "Random Frog(PLS-DA) for Variable Selection": "Random Frog(PLS-DA) 变量选择",
    "Margin or ACC Value": "间隔或准确率",
    "Maximum Number of Running Times": "最大运行次数",
    "Number of Initialized Variables": "初始变量数",
    "The sampling ratio %1 keeps %2 of the %3 samples in each run, fewer than the %4 latent variables + 1.\n"
    "Raise the sampling ratio or lower the number of latent variables.":
        "采样比例 %1 每次运行只保留 %3 个样本中的 %2 个，少于 %4 个潜变量 + 1。\n请提高采样比例或减少潜变量数。",
    "The window of %1 variables is wider than the %2 variables of the data.\n"
    "Moving-window PLS needs data of at least %1 variables.":
        "%1 个变量的窗口宽于数据的 %2 个变量。\n移动窗口 PLS 需要至少 %1 个变量的数据。",
    "Each run takes %1 variables, but the data have only %2.\n"
    "MIA needs more variables than each run takes.":
        "每次运行取 %1 个变量，但数据只有 %2 个。\nMIA 需要的变量数多于每次运行所取的变量数。",
    "The walk starts from %1 variables, but the data have only %2.\n"
    "Random Frog needs at least %1 variables.":
        "随机游走从 %1 个变量开始，但数据只有 %2 个。\nRandom Frog 至少需要 %1 个变量。",
})

# The user guide wizard and its command on the Help page.
ZH.update({
    "User Guide": "用户指南",
    "A Guided Tour of the Program.": "本程序的引导式介绍。",
    "Save as a whole": "整体保存",
    "Save User Guide": "保存用户指南",
    "PDF files (*.pdf)": "PDF 文件 (*.pdf)",
    "User Guide File Saved in Failure.": "用户指南文件保存失败。",
})

# The O-PLS and O-PLS-DA windows over the variables: coefficients, X and Y
# loadings, loading weights, loadings scatter and orthogonal loadings.
ZH.update({
    "Orthogonal Loadings": "正交载荷",
})

# The O-PLS and O-PLS-DA S-plot window.
ZH.update({
    "S-plot": "S-plot",
})

# The result tabs of models, validations and predictions.
ZH.update({
    "Target Name": "目标名称",
    "Other Results": "其他结果",
    "Overview": "概览",
})

ZH.update({
    "y-axis": "y 轴",
    "Plot Title": "图标题",
    "Point Size": "点大小",
    "pdf Files(*.pdf)": "pdf 文件(*.pdf)",
    "Custom Plot": "自定义绘图",
})

ZH.update({
    "Plot Lines of Several Matrices Together.": "将多个矩阵的行或列绘制在一起。",
})

ZH.update({
    "Add X": "添加 X",
    "Add Y": "添加 Y",
    "Remove X": "移除 X",
    "Remove Y": "移除 Y",
    "Data Selection and Plot Setting.": "数据选择与绘图设置。",
    "Data Source:": "数据来源：",
    "Internal/External Plot Selection": "内部/外部绘图选择",
    "Plot Name": "绘图名称",
    "Plot Name:": "绘图名称：",
    "Plot each Column": "每列绘图",
    "Plot each Row": "每行绘图",
    "Plot each Row/Column:": "按行/列绘图：",
})

ZH.update({
    "auto": "自动",
    "Ignore the Current File": "忽略当前文件",
    "The Same Setting Applied to all Files": "所有文件使用相同设置",
    "Please Input the File Folder Path Directly.": "请直接输入文件夹路径。",
    "File Names for Processing.": "待处理的文件名。",
    "Sheet Name of the Current Excel File": "当前Excel文件的工作表名",
    "Separator Selection": "分隔符选择",
    "Current File Information": "当前文件信息",
    "Imported Data Information": "已导入数据信息",
    "Targeted Parameters for Data Interpolation": "数据插值的目标参数",
    "Basic Parameters Setting.": "基本参数设置。",
    "Load Data from File Folder": "从文件夹加载数据",
    "Open file '%1' failed": "打开文件“%1”失败",
    "The file cannot be opened.": "无法打开该文件。",
    "Load Failed": "加载失败",
    "Incorrect Settings of the Chemical X-axis, Please Check!": "化学X轴设置不正确，请检查！",
    "The Current File is Ignored for Processing because of No Matching of Data Size.": "数据尺寸不匹配，当前文件将被忽略。",
    "No Chemical Coordinate Included in the Current File, Skip it the Next One?": "当前文件不含化学坐标，是否跳过并处理下一个？",
})

# Model and variable-selection commands refused for samples without a Y.
ZH.update({
    "Y is missing for 1 sample: %1. Enter its Y value or leave it out of the model.":
        "1 个样本缺少 Y：%1。请输入其 Y 值，或将其排除在模型之外。",
    "Y is missing for %1 samples: %2. Enter their Y values or leave them out of the model.":
        "%1 个样本缺少 Y：%2。请输入它们的 Y 值，或将它们排除在模型之外。",
    "Y is missing for %1 samples: %2 and %3 more. Enter their Y values or leave them out of the model.":
        "%1 个样本缺少 Y：%2 等（另有 %3 个）。请输入它们的 Y 值，或将它们排除在模型之外。",
})

# Axis, title, bar, spectrogram and drawn-object panels of the 2-D property dialog.
ZH.update({
    "Enable X-axis": "显示X轴", "X-axis": "X轴", "Font(X-axis)": "字体(X轴)", "Font(X-axis Title)": "字体(X轴标题)",
    "Enable Y-axis": "显示Y轴", "Y-axis": "Y轴", "Font(Y-axis)": "字体(Y轴)", "Font(Y-axis Title)": "字体(Y轴标题)",
    "Bar Color": "柱颜色", "Filling Pattern": "填充样式", "Right Line Width": "边线宽度",
    "No Filling.": "不填充", "Filling.": "填充",
    "Point(Style 1)": "点(样式1)", "Point(Style 2)": "点(样式2)", "Point(Style 3)": "点(样式3)",
    "Point(Style 4)": "点(样式4)", "Point(Style 5)": "点(样式5)", "Point(Style 6)": "点(样式6)",
    "Point(Style 7)": "点(样式7)",
    "H-line": "水平线", "V-line": "竖直线", "Cross-line": "十字线", "B-diag-line": "反斜线",
    "F-diag-Line": "正斜线", "Diag-cross-Line": "斜十字线",
    "Transparency": "透明度", "Color": "颜色", "Width": "宽度",
})

# Group panels of the plot property editor: lines, areas, sticks, bars.
ZH.update({
    "Opposite Plot (Two Lines only)": "反向绘制（仅限两条曲线）",
    "Line Name": "曲线名称",
    "Line Width": "线宽",
    "Area Name": "面积名称",
    "Filling Transparency": "填充透明度",
    "Group Distance": "组间距",
    "Legend Name": "图例名称",
    "Stick Name": "棒名称",
})

# The colour picker, the canvas panel and the legend panel of the plot editor.
ZH.update({
    "Black": "黑色",
    "Red": "红色",
    "Green": "绿色",
    "Blue": "蓝色",
    "Cyan": "青色",
    "Magenta": "品红",
    "Yellow": "黄色",
    "Dark Yellow": "暗黄",
    "Navy": "海军蓝",
    "Purple": "紫色",
    "Wine": "酒红",
    "Olive": "橄榄绿",
    "Dark Cyan": "暗青",
    "Royal": "宝蓝",
    "Orange": "橙色",
    "Violet": "紫罗兰",
    "Pink": "粉红",
    "White": "白色",
    "Light Gray": "浅灰",
    "Gray": "灰色",
    "Light Yellow": "浅黄",
    "Light Cyan": "浅青",
    "Light Magenta": "浅品红",
    "Dark Gray": "深灰",
    "Custom": "自定义",
    "Solid Line": "实线",
    "Dash Line": "虚线",
    "Dot Line": "点线",
    "Dash Dot Line": "点划线",
    "Dash Dot Dot Line": "双点划线",
    "Custom Dash Line": "自定义虚线",
    "Enable Grid X": "显示X网格",
    "Enable Grid Y": "显示Y网格",
    "Antialiase": "抗锯齿",
    "Color": "颜色",
    "Style": "样式",
    "Width": "宽度",
    "Border Color": "边框颜色",
    "Background Color": "背景颜色",
    "Grid(Grade 1)": "网格(一级)",
    "Grid(Grade 2)": "网格(二级)",
    "Move Left": "左侧",
    "Move Right": "右侧",
    "Move Bottom": "底部",
    "Move Top": "顶部",
    "Move Out": "图外",
    "Move In": "图内",
    "Visible": "显示",
    "Location": "位置",
    "Direction": "方向",
})

# Curve style panels and the overlay item panels.
ZH.update({
    "Ellipse": "圆形", "Rectangle": "矩形", "Diamond": "菱形", "Triangle": "三角形",
    "D-triangle": "下三角形", "U-triangle": "上三角形", "L-triangle": "左三角形", "R-triangle": "右三角形",
    "Cross": "十字", "X-cross": "X 形叉", "H-line": "横线", "V-line": "竖线",
    "Star(Style 1)": "星形（样式 1）", "Star(Style 2)": "星形（样式 2）", "Hexagon": "六边形",
    "Color Synchronization": "颜色同步", "Shape": "形状", "Size": "大小", "Filling Color": "填充颜色",
    "Pen Color": "边框颜色", "Symbol": "符号", "Enable Symbol": "显示符号", "Width": "宽度", "Color": "颜色",
    "Line Setting.": "线条符号设置", "Enable Line Symbol": "显示线条符号", "Line Width": "线宽",
    "Line Color": "线条颜色", "Plot Style": "绘图样式",
})
ZH_IN.update({
    ("LinePropertyWidget", "Line"): "线条",
    ("StickPropertyWidget", "Stick"): "棒",
    ("AreaPropertyWidget", "Area"): "面积",
})

ZH.update({
    "Label Visible": "显示标签",
    "Selected Label": "选择标签",
    "Scatter Name": "散点名称",
    "Scores Label": "得分标签",
    "Loadings Label": "载荷标签",
    "No.": "序号",
    "Different Symbol to each Sample": "每个样本使用不同符号",
    "Dependent Variable y": "因变量 y",
    "Color Synchronization": "颜色同步",
    "Filling Color": "填充颜色",
    "Pen Color": "边框颜色",
    "Shape": "形状",
    "Size": "大小",
    "Ellipse": "圆形",
    "Rect": "矩形",
    "Diamond": "菱形",
    "Triangle": "三角形",
    "DTriangle": "下三角形",
    "UTriangle": "上三角形",
    "LTriangle": "左三角形",
    "RTriangle": "右三角形",
    "Cross": "十字",
    "XCross": "叉形",
    "HLine": "横线",
    "VLine": "竖线",
    "Star1": "星形1",
    "Star2": "星形2",
    "Hexagon": "六边形",
})

# Property dialog of 2-D plots: its tree rows.
ZH.update({
    "Dot": "散点图", "Spectrogram": "谱图", "Ellipse": "椭圆",
})

# 3-D scatter window, its property dialog and panels.
ZH.update({
    "Adjust Shadow Quality": "阴影质量", "Bottom Left": "左下", "Bottom Right": "右下",
    "Change Legend Style": "切换标签背景", "Change Style": "切换边框", "Cone": "圆锥",
    "Cylinder": "圆柱", "Font(Z-axis)": "字体(Z轴)", "Gridline Color": "网格线颜色",
    "High": "高", "Legend Position": "图例位置", "Legend Visible": "显示图例", "Low": "低",
    "Medium": "中", "Mesh Cube": "立方体", "Pyramid": "棱锥", "Rotation": "旋转",
    "Show Background": "显示背景", "Show Gridline": "显示网格线", "Smoothing.": "平滑",
    "Soft High": "柔和高", "Soft Low": "柔和低", "Soft Medium": "柔和中", "Sphere": "球体",
    "Top Left": "左上", "Top Right": "右上", "X-axis Visible": "显示X轴标题",
    "Y-axis Visible": "显示Y轴标题", "Z-axis": "Z轴", "Z-axis Visible": "显示Z轴标题", "z-axis": "z 轴",
})

# Reports: the dialog, the assembly, the renderer and the suggested items.
ZH.update({
    "Column Length": "列数：", "Current Item Information": "当前项信息", "Current Item Title": "当前项说明",
    "Data Transpose (to Table)": "数据转置（表格）", "Date": "日期：", "External Validation": "外部验证",
    "Index": "序号", "Model": "模型", "Model Predicted vs. Reference": "模型预测值与参考值",
    "Model Scores plot": "模型得分图", "Model Summary": "模型概要", "Model build results report": "模型建立结果报告",
    "Model validation report": "模型验证报告", "New sample prediction results report": "新样本预测结果报告",
    "No variables selected": "未选择变量", "Outliers Detection Score Plot": "异常检测得分图",
    "Plots Added in the Report.": "报告中添加的图：", "Pretreatment steps:": "预处理步骤：",
    "Purpose for Data Processing.": "数据处理目的：", "Remarks": "备注：", "Report Generation": "报告生成",
    "Report Generation Failed!": "报告生成失败！", "Report Generation Success!": "报告生成成功！",
    "Report Generation in Progress, Please Wait...": "正在生成报告，请稍候……",
    "Report Header Setting.": "报告表头设置", "Report Items Selection": "报告项选择", "Row Length": "行数：",
    "Sample Division Score Plot": "样本划分得分图", "Tables Added in the Report.": "报告中添加的表：",
    "Time": "时间：", "Variable selection steps:": "变量选择步骤：",
})
ZH.update({
    "Outliers sample index: ": "异常样本序号：", "Calibration Set sample index: ": "校正集样本序号：",
    "Validation Set sample index: ": "验证集样本序号：", "Selected variable index: ": "所选变量序号：",
})
# The sample database
ZH.update({
    "Sample Database": "样本数据库",
    "Single Spectra with their Sample Information: Import, Search, Average and Copy into the Project.":
        "单条光谱及其样本信息：导入、查找、平均并复制到项目中。",
    "DataBase": "数据库", "Cannot open database": "无法打开数据库",
    "Unable to establish a database connection.\nThis example needs SQLite support. Please read the Qt SQL driver "
    "documentation for information how to build it.\n\nClick Cancel to exit.":
        "无法建立数据库连接。\n需要 SQLite 支持，请参阅 Qt SQL 驱动文档了解如何构建。\n\n点击取消退出。",
    "Note 1": "备注 1", "Note 2": "备注 2", "Note 3": "备注 3", "Note3": "备注3",
    "Match Part": "部分匹配", "Match all": "全部匹配", "Add to Basic Table": "添加到基础表", "Search Field": "查找字段",
    "Insert": "插入", "Average Processing.": "平均处理", "Records Deleted in Failure!": "记录删除失败！",
    "Database Opened in Failure.": "数据库打开失败。", "Data Inserted in Failure.": "数据插入失败。", "x": "x",
    "Txt Files(*.txt)": "文本文件(*.txt)", "Current File Name": "当前文件名", "Excel File": "Excel 文件",
    "Separator": "分隔符",
    "No Chemical Coordinate Included and Experimental Conditions Input Manually to Produce it.":
        "不含化学坐标，手动输入实验条件生成化学坐标。",
    "Starting of Chemical Coordinate": "化学坐标起始值", "End of Chemical Coordinate": "化学坐标终止值",
    "Number of Data Point": "数据点数", "Minimum Value of Data X": "X 数据最小值",
    "Maximum Value of Data X": "X 数据最大值", "Minimum Value of Data y": "y 数据最小值",
    "Maximum Value of Data y": "y 数据最大值", "Remark Mean Data": "平均数据标记",
    "Current Setting used to all Files": "当前设置用于所有文件",
    "The file is too large to be previewed.": "文件太大，无法预览。",
    "Current File Opened in Failure!": "当前文件打开失败！",
    "Please Check the number of the deleted rows.": "请检查删除的行数。",
    "Please Check the number of the deleted cols.": "请检查删除的列数。",
    "DataBase Opened in Failure!": "数据库打开失败！", "Illegal X-axis Found!": "发现非法的 X 轴！",
    "LoadDataFromBase": "从数据库导入数据", "Samples for Processing.": "待处理样本",
    "X-axis Generation": "X 轴生成",
    "Add Mathmatical Coordinate automatically (without Chemical Coordinate": "自动添加数学坐标（无化学坐标）",
    "Select Chemical Coordinate from Raw Data (Included)": "从原始数据中选择化学坐标（已包含）",
    "Generate Chemical Coordinate Manually (according to Experimental Conditions)": "手动生成化学坐标（按实验条件）",
    "Number of Data Points": "数据点数", "Chemical Coordinate of Current File": "当前文件的化学坐标",
    "Targeted Parameters after Data Interpolation": "插值后的目标参数", "Additional Settings": "附加设置",
    "Settings Used to all Samples": "设置用于所有样本",
    "Errors Happen, Please Check the Parameters!": "发生错误，请检查参数！",
    "The Records could not be Added to the Table.": "记录未能添加到表中。",
    "No Chemical Coordinate in the Current File, whether to Skip it?": "当前文件中没有化学坐标，是否跳过？",
    "Data Length of the Current Sample don't Match the Existing Samples in Basic Table":
        "当前样本的数据长度与基础表中已有样本不一致",
    "Errors Happen, whether to Use the the First Row as Chemical Coordinate to Continue?":
        "发生错误，是否使用第一行作为化学坐标继续？",
    "No Chemical Coordinate Found, whether to Use Information of the Current File automatically?":
        "未找到化学坐标，是否自动使用当前文件的信息？",
    "Chemical Coordinate Location is Illegal, whether to Ignore the Setting to Continue (without Chemical Coordinate)?":
        "化学坐标位置非法，是否忽略该设置继续（无化学坐标）？",
    "Errors Happen, whether to Skip the Current File?": "发生错误，是否跳过当前文件？",
    "The Current Basic Table Isn't Contain X Axis! Do You Want To Skip The File ?":
        "当前基础表不含 X 轴！是否跳过该文件？",
    "Table Information": "表信息", "Table with x-axis": "含 x 轴的表", "No Chemical Axis Included!": "不含化学轴！",
    "Table Definition": "表定义", "Chemical Axis": "化学轴", "Instrumental tCategory": "仪器类别",
    "Total Points": "总点数", "Min (x)": "最小值 (x)", "Max (x)": "最大值 (x)", "Min (y)": "最小值 (y)",
    "Max (y)": "最大值 (y)", "Average Values": "平均值", "Load Sample Information": "载入样本信息",
    "Save Sample Information": "保存样本信息", "Txt files (*.txt);; all Files (*)": "文本文件 (*.txt);; 所有文件 (*)",
})
# The earlier main window and its widgets
ZH.update({
    "Window": "窗口", "Print": "打印", "Print Preview": "打印预览", "Preferences": "偏好设置",
    "No Contents to be Found for Printing Preview.": "没有可供打印预览的内容。",
    "2D Plot": "二维绘图", "3D Plot": "三维绘图", "Close Others": "关闭其他", "Close Left": "关闭左侧",
    "Close Right": "关闭右侧", "Close all": "全部关闭", "Title Windows": "平铺窗口",
    "Clear All": "全部清除", "Message": "消息", "Save as File": "保存为文件",
    "Default Parameters File (*.txt)": "默认参数文件 (*.txt)",
    "RePlot (Copies)": "重绘（副本）", "RePlot (Vectors)": "重绘（向量）", "RePlot (Matrix)": "重绘（矩阵）",
    "RePlot (Row Set)": "重绘（行集）", "Find Next": "查找下一个", "Row Count": "行数",
    "Skip to Which Row": "跳转到哪一行", "Column Count": "列数", "Skip to Which Column": "跳转到哪一列",
    "Copy(&C)": "复制(&C)", "Find(&F)": "查找(&F)", "Skip(&S)": "跳转(&S)", "Skip To Row": "跳转到行",
    "Skip to Column": "跳转到列", "Insert Column": "插入列", "Type": "类型",
})

# Developer test actions, test data, the MATLAB picker, the baseline test
# dialog and the file preview panel.
ZH.update({
    "Not yet Implemented.": "尚未实现。", "Variable Name": "变量名",
    "Whatever": "任意", "Load Data": "载入数据", "Difference Order": "差分阶数",
    "Show Original Data": "显示原始数据", "Show Baseline": "显示基线", "Show Results": "显示结果",
    "All Spectra": "全部光谱", "Mat File (*.mat)": "Mat 文件 (*.mat)",
    'Read Matlab File "%1" in Failure.': '读取 Matlab 文件 "%1" 失败。',
    'Variable "%1" is missing or too short.': '变量 "%1" 缺失或过短。',
    'Variable "%1" does not match "%2" in size.': '变量 "%1" 与 "%2" 的尺寸不匹配。',
    "Data Files": "数据文件", "Files": "文件", "Sheet": "工作表", "Current File": "当前文件",
    "Ignore Leading Lines": "忽略起始行", "Names in Leading Lines": "起始行中的名称",
    "Rows": "行", "Columns": "列", "No Chemical Coordinate": "无化学坐标",
    "Chemical Coordinate in a Row": "化学坐标在某一行", "Chemical Coordinate Typed In": "手动输入化学坐标",
    "Row of the Chemical Coordinate": "化学坐标所在行", "Points": "点数",
    "Chemical Coordinate of the File": "文件的化学坐标", "Targeted Coordinate": "目标坐标",
    "Applied Coordinate": "已应用坐标", "Chemical Coordinate before Each Spectrum": "每条光谱前均有化学坐标",
    "Skip the Current File": "跳过当前文件", "Apply to All Files": "应用于全部文件",
    "Please Input Targeted Parameters for Data Interpolation (including Starting and End Values of Chemical Coordinate, and Number of Data Point).":
        "请输入数据插值的目标参数（包括化学坐标的起始值、终止值及数据点数）。",
    "Blank Setting Replaced by the Targeted Parameters for Data Interpolation.": "空白设置已由数据插值的目标参数替代。",
    "Data Length not Matched!": "数据长度不匹配！",
    "Errors Happen, Skip it to the Next File?": "发生错误，是否跳至下一个文件？",
    "Data Length not Matched, Skip it to the Next File?": "数据长度不匹配，是否跳至下一个文件？",
    "Chemical Coordinate of the Current File is Illegal. whether to Make the First Row as New Coordinate?":
        "当前文件的化学坐标不合法，是否将第一行作为新坐标？",
})

# Refusals of files that promise more than they hold.
ZH.update({
    "The variable %1 declares %2 values; at most %L3 can be read.": "变量 %1 声明了 %2 个数值；最多只能读取 %L3 个。",
    "The variable %1 declares %2 × %3 values; at most %L4 can be read.":
        "变量 %1 声明了 %2 × %3 个数值；最多只能读取 %L4 个。",
    "The variable %1 is damaged: its values are of an unknown type.": "变量 %1 已损坏：其数值类型未知。",
    "The variable %1 is damaged: its dimensions need %L2 values, but its data hold %L3.":
        "变量 %1 已损坏：其维数需要 %L2 个数值，但其数据只有 %L3 个。",
    "The variable %1 is damaged: its dimensions need %L2 values, but the file holds %L3 of them.":
        "变量 %1 已损坏：其维数需要 %L2 个数值，但文件中只有其中 %L3 个。",
    "The file declares %L1 %2; at most %L3 can be read.": "文件声明了 %L1 个%2；最多只能读取 %L3 个。",
    "points": "数据点", "values (%1 spectra of %2 points)": "数值（%1 条光谱，每条 %2 个点）",
    "the part %1 would inflate to %L2 bytes, more than %3 times the size of the file (at most %L4 bytes can be read)":
        "部件 %1 解压后将达 %L2 字节，超过文件大小的 %3 倍（最多可读取 %L4 字节）",
})

# MATLAB 7.3 files, read by a process of their own.
ZH.update({
    "The file %1 is damaged: its MATLAB 7.3 (HDF5) data cannot be read. Nothing was imported.":
        "文件 %1 已损坏：无法读取其 MATLAB 7.3（HDF5）数据。未导入任何数据。",
    "The file %1 could not be read in time: its MATLAB 7.3 reader stopped answering and was ended. The file may be "
    "damaged. Nothing was imported.":
        "未能及时读取文件 %1：其 MATLAB 7.3 读取程序停止响应，已被终止。该文件可能已损坏。未导入任何数据。",
    "There is not enough memory to read the file %1.": "内存不足，无法读取文件 %1。",
    "MATLAB 7.3 files are read by %1, which is missing beside the program.":
        "MATLAB 7.3 文件由 %1 读取，但程序所在的文件夹中没有该程序。",
    "MATLAB 7.3 files are read by %1, which could not be started.": "MATLAB 7.3 文件由 %1 读取，但该程序无法启动。",
    "The file %1 cannot be read: its name or the list of variables is too long.":
        "无法读取文件 %1：其名称或变量列表过长。",
})

# Excel 97-2003 workbooks, read by the same process; MATLAB level-5 cells and
# structures checked before they are read.
ZH.update({
    "Excel 97-2003 workbooks are read by %1, which is missing beside the program.":
        "Excel 97-2003 工作簿由 %1 读取，但程序所在的文件夹中没有该程序。",
    "Excel 97-2003 workbooks are read by %1, which could not be started.":
        "Excel 97-2003 工作簿由 %1 读取，但该程序无法启动。",
    "The variable %1 is nested too deeply to be read.": "变量 %1 嵌套层次过深，无法读取。",
    "The variable %1 is damaged: a cell or structure in it declares %2 elements, but its data have room for at "
    "most %L3.":
        "变量 %1 已损坏：其中的元胞或结构体声明了 %2 个元素，但其数据最多只能容纳 %L3 个。",
    "The variable %1 is damaged: a part of it runs past its end or past the end of the file.":
        "变量 %1 已损坏：其中一部分超出了其末尾或文件末尾。",
    "The file is damaged: the header of a variable runs past its end or past the end of the file.":
        "文件已损坏：某个变量的头部超出了其末尾或文件末尾。",
})

# MATLAB level-5 files whose variables do not fit the file, each other or
# their compressed streams.
ZH.update({
    "The variable %1 is damaged: it declares %L2 bytes, but its parts take %L3.":
        "变量 %1 已损坏：其声明了 %L2 字节，但其各部分占 %L3 字节。",
    "The variable %1 is damaged: an array in it declares %L2 bytes, but its parts take %L3.":
        "变量 %1 已损坏：其中的一个数组声明了 %L2 字节，但其各部分占 %L3 字节。",
    "The variable %1 is damaged: an array in it holds %L2 values, but its dimensions need %3.":
        "变量 %1 已损坏：其中的一个数组有 %L2 个数值，但其维数需要 %3 个。",
    "The file is damaged: at byte %L1 it holds no variable.": "文件已损坏：第 %L1 字节处没有变量。",
    "The file is damaged: after the variable %1, at byte %L2, it holds no variable.":
        "文件已损坏：变量 %1 之后的第 %L2 字节处没有变量。",
    "The file is damaged: a variable declares %L1 bytes, but the file holds %L2 from its start.":
        "文件已损坏：某个变量声明了 %L1 字节，但文件从其起始处只有 %L2 字节。",
    "The variable %1 is damaged: it declares %L2 bytes, but the file holds %L3 from its start.":
        "变量 %1 已损坏：其声明了 %L2 字节，但文件从其起始处只有 %L3 字节。",
    "The file is damaged: the compressed data of a variable are cut short or corrupt.":
        "文件已损坏：某个变量的压缩数据被截断或已损坏。",
    "The variable %1 is damaged: its compressed data are cut short or corrupt.":
        "变量 %1 已损坏：其压缩数据被截断或已损坏。",
    "The variable %1 is damaged: it declares %L2 bytes, but its compressed data hold %L3.":
        "变量 %1 已损坏：其声明了 %L2 字节，但其压缩数据只有 %L3 字节。",
    "The variable %1 is damaged: its compressed data hold more than the %L2 bytes it declares.":
        "变量 %1 已损坏：其压缩数据超过了其声明的 %L2 字节。",
    "The variable %1 is damaged: its compressed element declares %L2 bytes, but its data end after %L3.":
        "变量 %1 已损坏：其压缩元素声明了 %L2 字节，但其数据在 %L3 字节后即已结束。",
    "The variable %1 is damaged: it declares %L2 bytes, which is no whole number of eight-byte words.":
        "变量 %1 已损坏：其声明的 %L2 字节不是 8 字节字的整数倍。",
    "The variable %1 is damaged: its data of %L2 bytes are no whole number of values.":
        "变量 %1 已损坏：其数据共 %L2 字节，不是整数个数值。",
})

# MATLAB level-4 files whose headers are not consistent or whose variables do
# not fit each other and the file.
ZH.update({
    "The file is damaged: the variable at byte %L1 declares a name of %L2 bytes.":
        "文件已损坏：第 %L1 字节处的变量声明了 %L2 字节的名称。",
    "The file is damaged: the variable at byte %L1 declares a name of %L2 bytes, but the file holds %L3 after its "
    "header.":
        "文件已损坏：第 %L1 字节处的变量声明了 %L2 字节的名称，但文件在其头部之后只有 %L3 字节。",
    "The file is damaged: the variable at byte %L1 has no name.": "文件已损坏：第 %L1 字节处的变量没有名称。",
    "The variable %1 is damaged: its name does not end with a zero byte within the length of %L2 its header "
    "declares.":
        "变量 %1 已损坏：其名称在其头部声明的长度 %L2 之内没有以零字节结尾。",
    "The variable %1 is damaged: its header's flag of an imaginary part is %L2, neither 0 nor 1.":
        "变量 %1 已损坏：其头部的虚部标志为 %L2，既不是 0 也不是 1。",
    "The variable %1 is damaged: its header declares a text with an imaginary part.":
        "变量 %1 已损坏：其头部声明了带虚部的文本。",
    "The variable %1 is damaged: its header declares %L2 rows and %L3 columns.":
        "变量 %1 已损坏：其头部声明了 %L2 行 %L3 列。",
    "The variable %1 is damaged: its header declares a sparse matrix stored in %L2 rows and %L3 columns; it takes "
    "at least one row and 3 or 4 columns.":
        "变量 %1 已损坏：其头部声明的稀疏矩阵存储为 %L2 行 %L3 列；稀疏矩阵的存储至少需要一行，且需要 3 或 4 列。",
    "The variable %1 is damaged: its sparse matrix declares %2 rows and %3 columns.":
        "变量 %1 已损坏：其稀疏矩阵声明了 %2 行 %3 列。",
    "The variable %1 declares a sparse matrix of %2 rows and %3 columns; at most %L4 of each can be read.":
        "变量 %1 声明了 %2 行 %3 列的稀疏矩阵；行数和列数最多只能各为 %L4。",
})

# Waiting for the reader process: what happened to it, and a reading the user
# cancelled.
ZH.update({
    "The workbook could not be read in time: its reader stopped answering and was ended. The file may be damaged.":
        "未能及时读取工作簿：其读取程序停止响应，已被终止。该文件可能已损坏。",
    "The workbook could not be read: its reader was killed before it had answered.":
        "无法读取工作簿：其读取程序在给出结果之前被强行终止。",
    "The reading of the workbook was cancelled.": "已取消读取工作簿。",
    "The file %1 could not be read: its MATLAB 7.3 reader was killed before it had answered. Nothing was imported.":
        "无法读取文件 %1：其 MATLAB 7.3 读取程序在给出结果之前被强行终止。未导入任何数据。",
    "The reading of %1 was cancelled. Nothing was imported.": "已取消读取 %1。未导入任何数据。",
    "The reading of %1 was cancelled.": "已取消读取 %1。",
    "The reading of %1 was cancelled. Nothing was added to the matrix.": "已取消读取 %1。未向矩阵添加任何数据。",
    "The reading of %1 was cancelled. Nothing was stored.": "已取消读取 %1。未保存任何记录。",
    "Reading %1…": "正在读取 %1…",
    "%1 received": "已接收 %1",
    "Waiting for the reader.": "正在等待读取程序。",
})
ZH_IN.update({
    ("ReaderWaitDialog", "Reading"): "正在读取",
})

# Validation, prediction and transfer of stored models from the Home page and
# the model node's menu.
ZH.update({
    "Models": "模型", "Validation and Prediction": "验证与预测", "Model Transfer": "模型传递",
    "Prediction unknown sample with Exploratory Model": "用探索性模型预测未知样本",
    "Validate a Model of the Project or Predict New Samples with it.": "验证项目中的模型，或用它预测新样本。",
    "Transfer a Model of the Project to Another Instrument, or Update it with New Samples.":
        "把项目中的模型传递到另一台仪器，或用新样本更新它。",
})

# Refusal of the numerical routines for data of extreme magnitude.
ZH.update({
    "Values too large or too small to compute.": "数值过大或过小，无法计算。",
    "The computation was cancelled.": "计算已取消。",
})

# The workflow's own names and notices: the pretreated calibration set, the
# search progress of parameter optimisation, PLS-DA on more than two classes.
ZH.update({
    "Pretreated %1": "预处理后的%1",
    "cross-validated error %1 (lowest so far %2)": "交叉验证误差 %1（目前最低 %2）",
    "%1 classes: PLS-DA takes the classes as ordered numbers and fits one y to them, so its results hold only for classes in a natural order. PLS2-DA models each class on its own.":
        "%1 个类别：PLS-DA 把类别当作有序数值，只拟合一个 y，因此其结果只适用于本身有自然顺序的类别。PLS2-DA 对每个类别分别建模。",
})

# Names, tags and titles the program writes into projects, shown through NodeText.
ZH.update({
    "AUC Validation": "AUC 验证", "Accuracy": "准确率", "Accuracy (%)": "准确率 (%)", "Available Methods": "可用方法",
    "Batches": "批处理", "Batchtreatment": "批处理方法", "BiPlot": "双标图", "Bias C": "偏差 C", "Bias CV": "偏差 CV", "Biplot": "双标图", "CSets": "列集",
    "Calibration": "校正", "Centroids": "质心", "Class %1": "类 %1", "Class Distances": "类别距离", "Class Models": "类别模型",
    "Class Predicted": "类别预测", "Class Predicted Calibration": "类别校正预测", "Class Predicted Validation": "类别验证预测",
    "Cluster %1": "簇 %1", "Cluster Sizes": "簇大小", "Coefficients": "系数", "CorrTX": "CorrTX",
    "Correct Rate (%)": "正确率 (%)", "Correct Rate Calibration (%)": "校正正确率 (%)",
    "Correct Rate Validation (%)": "验证正确率 (%)", "CovTX": "CovTX", "Current Method": "当前方法", "Custom Plots": "自定义图形",
    "Data": "数据", "Distances": "距离", "Eigenvalues": "特征值", "Errors Validation": "验证错误",
    "Explained Calibration Variance": "校正解释方差", "Explained Prediction Variance": "预测解释方差",
    "Explained Sample Variance": "样本解释方差", "Explained Variance": "解释方差",
    "Explained X Sample Validation Variance": "X 样本验证解释方差", "Explained X Sample Variance": "X 样本解释方差",
    "Explained X Total Validation Variance": "X 总验证解释方差", "Explained X Total Variance": "X 总解释方差",
    "Explained X Variable Validation Variance": "X 变量验证解释方差", "Explained X Variable Variance": "X 变量解释方差",
    "Explained Y Sample Validation Variance": "Y 样本验证解释方差", "Explained Y Sample Variance": "Y 样本解释方差",
    "Explained Y Total Validation Variance": "Y 总验证解释方差", "Explained Y Total Variance": "Y 总解释方差",
    "Explained Y Variable Validation Variance": "Y 变量验证解释方差", "Explained Y Variable Variance": "Y 变量解释方差",
    "Explained x Variance": "x 解释方差", "Favorites": "收藏夹", "Folder": "文件夹", "HCA Tree": "HCA 树",
    "Hotelling T2": "霍特林 T2", "Hotelling T2 Ellipse": "霍特林 T2 椭圆", "Hotelling T2 Limits": "霍特林 T2 限",
    "Hotelling T2 Validation": "霍特林 T2 验证", "Hotelling's T2 / Leverage": "霍特林 T2 / 杠杆值",
    "Hotelling's T2 Statistics": "霍特林 T2 统计量", "Influence": "影响", "Influence2": "影响图", "Intercept": "截距",
    "Intermediate Results": "中间结果", "Leverage": "杠杆值", "Leverage/Hotelling's T2": "杠杆值/霍特林 T2", "Linkage": "连接",
    "Matrix:": "矩阵：", "Methods Applied": "已应用的方法", "Misclassified": "误判", "Misclassified Calibration": "校正误判",
    "Misclassified Validation": "验证误判", "Modeling Methods": "建模方法", "Normal Samples": "正常样本", "Offset C": "截距 C",
    "Offset CV": "截距 CV", "Optimized Parameters": "优化参数", "Orthogonal": "正交", "Orthogonal %1": "正交 %1",
    "Orthogonal Loading": "正交载荷", "Orthogonal Loading.": "正交载荷。", "Orthogonal Scores": "正交得分",
    "Orthogonal Scores Validation": "正交得分验证", "Orthogonal Weights": "正交权重", "Orthogonal X Score": "正交 X 得分",
    "PC %1": "主成分 %1", "PC1": "主成分1", "PC1 + %1": "主成分1 + %1", "PCs": "主成分", "Plots": "图形", "Predicted": "预测值",
    "Predicted Y": "预测 Y", "Predicted vs. Reference": "预测值与参考值", "Prediction Diagnostics": "预测诊断", "Predictive": "预测",
    "Pretreatment Batch": "预处理批处理", "Projected Explained X Variable Variance": "投影 X 变量解释方差", "Q-Residuals": "Q 残差",
    "RMS Error of Calibration": "校正均方根误差", "RMS Error of Validation": "验证均方根误差", "RSets": "行集", "Raw Data": "原始数据",
    "Recommended Methods": "推荐方法", "Reference": "参考值", "Reference Y": "参考 Y", "Regression Coefficients": "回归系数",
    "Residual Sample Variance": "样本残差方差", "Residuals Sample Variance": "样本残差方差", "Result Group": "结果组", "SSets": "子集",
    "Sample Leverage": "样本杠杆值", "Sample Prediction": "样本预测", "Sample Validation": "样本验证", "Sensitivity": "灵敏度",
    "Sensitivity Validation": "验证灵敏度", "Size:": "大小：", "Slope C": "斜率 C", "Bias P": "偏差 P", "Slope P": "斜率 P", "Offset P": "截距 P", "Slope CV": "斜率 CV", "Source:": "来源：",
    "Specificity": "特异性", "Specificity Validation": "验证特异性", "Splot": "S 图", "Support Vectors": "支持向量",
    "Test Sample Leverage": "测试样本杠杆值", "Test Sample Scores": "测试样本得分", "Total": "总计", "Values": "值",
    "Variable Leverage": "变量杠杆值", "Variable Selection Methods": "变量选择方法", "Variance": "方差",
    "Weighted regression coefficients": "加权回归系数", "Weights": "权重", "Within Sum": "簇内距离和", "Wstar": "W*",
    "X DModX": "X DModX", "X DModX Validation": "X DModX 验证", "X Distance": "X 距离", "X Eigen Values": "X 特征值",
    "X Explained & Residuals": "X 解释与残差", "X Means": "X 均值", "X Sample Explained Variance & Residuals": "X 样本解释方差与残差",
    "X Sample Q Residuals": "X 样本 Q 残差", "X Sample Residuals": "X 样本残差",
    "X Sample Validation Q Residuals": "X 样本验证 Q 残差", "X Sample Validation Residuals": "X 样本验证残差", "X Score": "X 得分",
    "X Scores": "X 得分", "X Scores Validation": "X 得分验证", "X Total Residuals": "X 总残差",
    "X Total Validation Residuals": "X 总验证残差", "X Variable Residuals": "X 变量残差",
    "X Variable Validation Residuals": "X 变量验证残差", "X Weights": "X 权重", "X- and Y-Loadings": "X 与 Y 载荷",
    "X- and Y-Variables": "X 与 Y 变量", "X-Loading Weights": "X 载荷权重", "X-Loadings": "X 载荷", "X-Variables": "X 变量",
    "X-Variance": "X 方差", "X-loadings Weights and Y-loadings": "X 载荷权重与 Y 载荷",
    "XY Explained Variance & Residuals": "XY 解释方差与残差", "XY Loadings Line": "XY 载荷线图",
    "XY Loadings Scatter": "XY 载荷散点图", "Y DModY": "Y DModY", "Y DModY Validation": "Y DModY 验证", "Y Means": "Y 均值",
    "Y Predicted": "Y 预测值", "Y Predicted Calibration": "Y 校正预测值", "Y Predicted Error Calibration": "Y 校正预测误差",
    "Y Predicted Error Validation": "Y 验证预测误差", "Y Predicted Errors": "Y 预测误差", "Y Predicted Validation": "Y 验证预测值",
    "Y Residuals": "Y 残差", "Y Sample Explained Variance & Residuals": "Y 样本解释方差与残差", "Y Sample Residuals": "Y 样本残差",
    "Y Sample Validation Residuals": "Y 样本验证残差", "Y Scores": "Y 得分", "Y Studentized Residuals": "Y 学生化残差",
    "Y Studentized Validation Residuals": "Y 学生化验证残差", "Y Total Residuals": "Y 总残差",
    "Y Total Validation Residuals": "Y 总验证残差", "Y Validation Residuals": "Y 验证残差", "Y Variable Residuals": "Y 变量残差",
    "Y Variable Validation Residuals": "Y 变量验证残差", "Y Weights": "Y 权重", "Y-Loadings": "Y 载荷", "Y-Variables": "Y 变量",
    "Y-Variance": "Y 方差",
})
ZH_IN.update({
    ("NodeText", "S-plot"): "S 图",
})
# What the model and cross-validation computations say when they refuse.
ZH.update({
    "The computation could not be completed with these data and settings.": "无法用这些数据和设置完成计算。",
    "Unknown cross-validation kind %1.": "未知的交叉验证方式 %1。",
    "A cross-validation needs at least two segments.": "交叉验证至少需要两个分组。",
    "A cross-validation in %1 segments needs at least %1 samples; there are %2.": "分为 %1 组的交叉验证至少需要 %1 个样本；现有 %2 个。",
    "The cross-validation starts at sample %1; there are %2 samples.": "交叉验证从第 %1 个样本开始；但只有 %2 个样本。",
    "Too few samples: %1 components need at least %2 samples, there are %3.": "样本太少：%1 个成分至少需要 %2 个样本，现有 %3 个。",
})

# What the computations say while they run and why they refuse data: the
# progress lines and refusal reasons of the numerical routines and of the
# model, batch and search commands that call them.
ZH.update({
    "No data to centre and scale (%1 x %2).": "没有可中心化和缩放的数据（%1 x %2）。",
    "%1 variable weights for %2 variables.": "%2 个变量却有 %1 个变量权重。",
    "Variable weights must be finite and not negative.": "变量权重必须为有限值且不能为负。",
    "Unknown centring code %1.": "未知的中心化代码 %1。",
    "Unknown scaling code %1.": "未知的缩放代码 %1。",
    "The data hold values that are not finite (NaN or infinite).": "数据中含有非有限值（NaN 或无穷大）。",
    "Reference sample %1 lies outside the samples 1 .. %2.": "参考样本 %1 不在样本 1 .. %2 的范围内。",
    "Segment length %1 must lie between 2 and %2 (one less than the number of variables).":
        "分段长度 %1 必须在 2 与 %2（变量数减一）之间。",
    "Slack %1 is negative.": "松弛量 %1 为负。",
    "Correlation power %1 must lie between 1 and 4.": "相关幂次 %1 必须在 1 与 4 之间。",
    "COW with %1 segments of %2 variables and slack %3 is too large; lengthen the segments or reduce the slack.":
        "COW 的 %1 个分段（每段 %2 个变量）与松弛量 %3 的规模过大；请加长分段或减小松弛量。",
    "The spectrum is empty.": "光谱为空。",
    "the spectrum": "光谱",
    "%1 reference points but %2 sample points; they must pair up.": "参考点有 %1 个而样本点有 %2 个；两者必须一一对应。",
    "No anchor points are given.": "未给出锚点。",
    "Anchor point %1 / %2 lies outside the %3 variables.": "锚点 %1 / %2 超出了 %3 个变量的范围。",
    "Anchor points must increase together: reference %1 -> sample %2 follows reference %3 -> sample %4.":
        "锚点必须同时递增：参考 %1 -> 样本 %2 位于参考 %3 -> 样本 %4 之后。",
    "The sample could not be interpolated.": "无法对样本进行插值。",
    "Polynomial order %1 must lie between 0 and %2 (one less than the number of variables).":
        "多项式阶数 %1 必须在 0 与 %2（变量数减一）之间。",
    "Polynomial order %1 must lie between 1 and 5.": "多项式阶数 %1 必须在 1 与 5 之间。",
    "Baseline point %1 lies outside the %2 variables.": "基线点 %1 超出了 %2 个变量的范围。",
    "A polynomial of order %1 needs at least %2 different points; %3 given.": "%1 阶多项式至少需要 %2 个不同的点；给出了 %3 个。",
    "The baseline polynomial could not be fitted.": "无法拟合基线多项式。",
    "Dimension %1 must be 0 (spectra in columns) or 1 (spectra in rows).": "维度 %1 必须为 0（光谱按列）或 1（光谱按行）。",
    "Lambda %1 must be positive.": "Lambda %1 必须为正数。",
    "WEP %1 must lie in [0, 0.5).": "WEP %1 必须在 [0, 0.5) 内。",
    "DP %1 must lie in [0, 1].": "DP %1 必须在 [0, 1] 内。",
    "Difference order %1 must lie between 1 and %2 (one less than the number of variables).":
        "差分阶数 %1 必须在 1 与 %2（变量数减一）之间。",
    "Noise level %1 must lie in [0, 1].": "噪声水平 %1 必须在 [0, 1] 内。",
    "Maximum number of iterations %1 must be at least 1.": "最大迭代次数 %1 必须至少为 1。",
    "Unknown calculation %1.": "未知的计算 %1。",
    "The exponent (%1 x %2) must be a single value or match the base (%3 x %4).":
        "指数（%1 x %2）必须是单个值，或与底数（%3 x %4）大小一致。",
    "The stored centre and spread have %1 and %2 values; the data have %3 variables.":
        "保存的中心与离散度分别有 %1 和 %2 个值；数据有 %3 个变量。",
    "The stored centre and spread are not valid.": "保存的中心与离散度无效。",
    "Not enough memory for the computation.": "内存不足，无法计算。",
    "Computation failed: %1": "计算失败：%1",
    "Computation failed.": "计算失败。",
    "Derivative order %1 must lie between 1 and 4.": "求导阶数 %1 必须在 1 与 4 之间。",
    "Segment size %1 must be at least 1.": "分段大小 %1 必须至少为 1。",
    "Gap size %1 is negative.": "间隔大小 %1 为负。",
    "The gap size %1 must be odd for derivative order %2.": "求导阶数为 %2 时，间隔大小 %1 必须为奇数。",
    "The segment size %1 must be odd for derivative order %2.": "求导阶数为 %2 时，分段大小 %1 必须为奇数。",
    "The derivative spans %1 variables (segment %2, gap %3, order %4); the rows have only %5.":
        "求导跨越 %1 个变量（分段 %2，间隔 %3，阶数 %4）；而每行只有 %5 个。",
    "Noise level %1 must not be negative.": "噪声水平 %1 不能为负。",
    "Standard deviation %1 must not be negative.": "标准差 %1 不能为负。",
    "Peak index %1 lies outside the variables 1 .. %2.": "峰位索引 %1 不在变量 1 .. %2 的范围内。",
    "The reference spectrum has %1 values; the rows have %2.": "参考光谱有 %1 个值；而每行有 %2 个。",
    "the reference spectrum": "参考光谱",
    "The reference spectrum is constant; MSC needs a varying reference.": "参考光谱为常数；MSC 需要有变化的参考光谱。",
    "The reference spectrum is zero; MSC needs a non-zero reference.": "参考光谱为零；MSC 需要非零的参考光谱。",
    "The stored reference distribution has %1 values; the data have %2 variables.":
        "保存的参考分布有 %1 个值；数据有 %2 个变量。",
    "the reference distribution": "参考分布",
    "OSC needs y with one value per sample: %1 samples, y is %2 x %3.": "OSC 需要每个样本一个 y 值：样本 %1 个，y 为 %2 x %3。",
    "The number of OSC components %1 must lie between 1 and %2.": "OSC 成分数 %1 必须在 1 与 %2 之间。",
    "OSC: the decomposition of y failed.": "OSC：y 的分解失败。",
    "OSC needs a y that varies between the samples.": "OSC 需要在样本间有变化的 y。",
    "OSC: no variance is left in X after %1 components.": "OSC：提取 %1 个成分后 X 中已无方差。",
    "OSC: component %1 has no part orthogonal to y.": "OSC：成分 %1 没有与 y 正交的部分。",
    "OSC: component %1 is zero.": "OSC：成分 %1 为零。",
    "OSC: X has no variance.": "OSC：X 没有方差。",
    "OSC: the decomposition of the fitted y failed.": "OSC：拟合 y 的分解失败。",
    "OSC: the decomposition of the y-orthogonal part failed.": "OSC：与 y 正交部分的分解失败。",
    "OSC: X has fewer than %1 directions orthogonal to y.": "OSC：X 中与 y 正交的方向少于 %1 个。",
    "OSC: the scores are degenerate.": "OSC：得分退化。",
    "The stored OSC components (%1 x %2 weights, %3 x %4 loadings) do not fit data of %5 variables.":
        "保存的 OSC 成分（%1 x %2 权重，%3 x %4 载荷）与 %5 个变量的数据不符。",
    "The stored OSC components are not valid.": "保存的 OSC 成分无效。",
    "+infinity": "正无穷大", "-infinity": "负无穷大",
    "Row %1, column %2 of %3 is %4; only finite values can be processed.": "%3的第 %1 行第 %2 列为 %4；只能处理有限值。",
    "The data matrix is empty (%1 x %2).": "数据矩阵为空（%1 x %2）。",
    "the data": "数据",
    "Start %1 and end %2 must be finite.": "起点 %1 和终点 %2 必须为有限值。",
    "Interval %1 must be positive.": "间隔 %1 必须为正数。",
    "Start %1 lies above end %2.": "起点 %1 大于终点 %2。",
    "From %1 to %2 in steps of %3 gives more than 10,000,000 points.": "从 %1 到 %2、步长 %3 将产生超过 10,000,000 个点。",
    "The axis has %1 values; the rows have %2 variables.": "坐标轴有 %1 个值；而每行有 %2 个变量。",
    "The new axis is empty.": "新坐标轴为空。",
    "The axis must run ascending or descending and hold no NaN.": "坐标轴必须单调递增或递减，且不含 NaN。",
    "The new axis point %1 lies outside the measured range %2 .. %3.": "新坐标点 %1 超出了测量范围 %2 .. %3。",
    "Unknown reduction direction %1.": "未知的约简方向 %1。",
    "Reduction factor %1 must lie between 2 and the number of %2 (%3).": "约简因子 %1 必须在 2 与%2数（%3）之间。",
    "samples": "样本", "variables": "变量",
    "Some distances are undefined (NaN); no sample order can be formed.": "部分距离无定义（NaN）；无法对样本排序。",
    "No two samples differ; the samples cannot be ordered.": "所有样本都相同；无法对样本排序。",
    "Kennard-Stone needs at least 2 samples and 1 variable (%1 x %2).": "Kennard-Stone 至少需要 2 个样本和 1 个变量（%1 x %2）。",
    "SPXY needs at least 2 samples and 1 variable (%1 x %2).": "SPXY 至少需要 2 个样本和 1 个变量（%1 x %2）。",
    "SPXY needs y with one row per sample: %1 samples, y is %2 x %3.": "SPXY 需要每个样本一行 y：样本 %1 个，y 为 %2 x %3。",
    "SPXY: no two samples differ in X.": "SPXY：所有样本的 X 都相同。",
    "SPXY: no two samples differ in y.": "SPXY：所有样本的 y 都相同。",
    "Left window size %1 is negative.": "左窗口大小 %1 为负。",
    "Right window size %1 is negative.": "右窗口大小 %1 为负。",
    "Savitzky-Golay position %1 lies outside a window of %2 points.": "Savitzky-Golay 位置 %1 超出了 %2 点的窗口。",
    "Polynomial order %1 must lie between 0 and %2 (window of %3 points).": "多项式阶数 %1 必须在 0 与 %2 之间（窗口 %3 点）。",
    "Derivative order %1 must lie between 0 and the polynomial order %2.": "求导阶数 %1 必须在 0 与多项式阶数 %2 之间。",
    "Savitzky-Golay weights could not be computed.": "无法计算 Savitzky-Golay 权重。",
    "The window of %1 points (left %2, right %3) is longer than the %4 variables of a row.":
        "%1 点的窗口（左 %2，右 %3）长于一行的 %4 个变量。",
    "Standard deviation %1 of the Gaussian filter must be positive.": "高斯滤波的标准差 %1 必须为正数。",
    "Standard deviation %1 is too small for the window.": "标准差 %1 对该窗口而言过小。",
    "The smoothing system with lambda %1 could not be factored.": "无法分解 lambda 为 %1 的平滑方程组。",
    "The class variable holds no samples.": "类别变量中没有样本。",
    "Sample %1 has no class value (NaN or infinite).": "样本 %1 没有类别值（NaN 或无穷大）。",
    "Sample %1 has the class value %2; class values must be integers.": "样本 %1 的类别值为 %2；类别值必须为整数。",
    "A classification needs at least two classes; the data hold one.": "分类至少需要两个类别；数据中只有一个。",
    "Class %1 has a single sample; every class needs at least two.": "类别 %1 只有一个样本；每个类别至少需要两个。",
    "No data: X has no samples or no variables.": "没有数据：X 没有样本或没有变量。",
    "Row %1, column %2 of the data is NaN; only finite values can be processed.": "数据的第 %1 行第 %2 列为 NaN；只能处理有限值。",
    "Unknown distance code %1.": "未知的距离代码 %1。",
    "The Minkowski distance needs P > 0 (it is %1).": "Minkowski 距离要求 P > 0（当前为 %1）。",
    "Only %1 of the %2 components can be extracted: the data hold no further independent direction.":
        "%2 个成分中只能提取 %1 个：数据中没有更多独立的方向。",
    "No data (%1 x %2).": "没有数据（%1 x %2）。",
    "%1 components cannot be fitted on %2 samples x %3 variables.": "无法在 %2 个样本 x %3 个变量上拟合 %1 个成分。",
    "Y has %1 x %2 values for %3 samples.": "%3 个样本的 Y 却有 %1 x %2 个值。",
    "Unknown PLS algorithm code %1.": "未知的 PLS 算法代码 %1。",
    "%1 components cannot be fitted on cross-products of %2 variables.": "无法在 %2 个变量的叉积上拟合 %1 个成分。",
    "The singular value decomposition of the data failed.": "数据的奇异值分解失败。",
    "Unknown PCA algorithm code %1.": "未知的 PCA 算法代码 %1。",
    "The cross-validation segment vector has %1 entries for %2 samples.": "交叉验证分组向量有 %1 项，而样本有 %2 个。",
    "Cross-validation needs at least 2 segments; the segment vector has %1.": "交叉验证至少需要 2 个分组；分组向量只有 %1 个。",
    "Too few samples for %1 components with this cross-validation: the largest segment (%2 samples) leaves %3 calibration samples, at least %4 are needed.":
        "在此交叉验证下样本过少，无法拟合 %1 个成分：最大的分组（%2 个样本）只留下 %3 个校正样本，至少需要 %4 个。",
    "%1 group labels for %2 samples.": "%2 个样本却有 %1 个分组标签。",
    "The Minkowski distance needs a positive P; P is %1.": "Minkowski 距离需要正的 P；当前 P 为 %1。",
    "The Mahalanobis distance needs at least 2 samples.": "马氏距离至少需要 2 个样本。",
    "The inverse covariance could not be decomposed.": "无法分解协方差的逆矩阵。",
    "Unknown linkage code %1.": "未知的连接方式代码 %1。",
    "Clustering needs at least two samples.": "聚类至少需要两个样本。",
    "Distances between samples": "样本间距离",
    "The distance is undefined (NaN) for some pairs of samples; choose another distance measure.":
        "部分样本对的距离无定义（NaN）；请选择其他距离度量。",
    "Merging clusters": "合并聚类",
    "The model holds no KNN classifier.": "模型中没有 KNN 分类器。",
    "Models of this kind are not applied to new samples.": "此类模型不能应用于新样本。",
    "A hierarchical clustering cannot be applied to new samples: its tree places no sample it was not built on, "
    "and the model keeps no number of classes to assign them to.":
        "层次聚类模型不能应用于新样本：其聚类树无法放置建模时未包含的样本，且模型中没有可用于归类的类别数。",
    "Models of this kind are not validated with reference values; apply the samples as a prediction set.":
        "此类模型不使用参考值进行验证；请将这些样本作为预测集应用。",
    "The validation set holds no reference values of %1: a validation compares the model's predictions with them.":
        "验证集中没有 %1 的参考值：验证需要将模型的预测值与参考值进行比较。",
    "The validation set applied to %1.": "已将验证集应用于 %1。",
    "The prediction set applied to %1.": "已将预测集应用于 %1。",
    "No model of the batch is validated: the validation set cannot be applied.":
        "批处理中没有可验证的模型：无法应用验证集。",
    "No model of the batch is applied to new samples: the prediction set cannot be applied.":
        "批处理中没有可应用于新样本的模型：无法应用预测集。",
    "Batch: %1": "批处理：%1",
    "The batch holds no method.": "批处理中没有方法。",
    "Not enough memory for the model.": "内存不足，无法建立模型。",
    "The model failed: %1": "建模失败：%1",
    "The model failed.": "建模失败。",
    "This entry is a group of methods, not a method.": "此项是一组方法，而不是一个方法。",
    "The parameters are out of range.": "参数超出范围。",
    "There are no data to model.": "没有可建模的数据。",
    "The model could not be fitted.": "无法拟合模型。",
    "This command builds no model.": "此命令不建立模型。",
    "The data have no dependent variable y \"%1\".": "数据中没有因变量 y \"%1\"。",
    "The model needs a dependent variable y.": "模型需要一个因变量 y。",
    "The model takes %1 dependent variable y, %2 were given.": "模型需要 %1 个因变量 y，却给出了 %2 个。",
    "The cross-validation division does not fit the %1 samples.": "交叉验证的分组与 %1 个样本不符。",
    "Linkage %1 is not known; the linkages are 0 single, 1 complete, 2 average, 3 median and 4 Ward.":
        "未知的连接方式 %1；连接方式为 0 单连接、1 全连接、2 平均连接、3 中位数连接和 4 Ward。",
    "PCA-MD needs exactly one dependent variable y with the classes.": "PCA-MD 需要恰好一个含类别的因变量 y。",
    "This model is not available in this version; nothing was built.": "此版本不提供该模型；未建立任何模型。",
    "The model predicts no y.": "模型不预测 y。",
    "There are no samples to predict.": "没有可预测的样本。",
    "The model holds no classifier.": "模型中没有分类器。",
    "The model holds no centroids.": "模型中没有质心。",
    "The model was saved without the weights its distance measure takes from the training samples; build it again to apply it to new samples.": "该模型保存时没有保存其距离度量取自训练样本的权重；请重新建立模型后再用于新样本。",
    "The distance code %1 weighs no variables.": "距离代码 %1 没有可加权的变量。",
    "The covariance could not be decomposed.": "无法分解协方差矩阵。",
    "%1 variables for samples of %2.": "样本有 %1 个变量，而参照样本有 %2 个变量。",
    "The distance has no weights of the training samples for %1 variables.": "该距离没有针对 %1 个变量的训练样本权重。",
    "The model holds no classes.": "模型中没有类别。",
    "The model holds no O-PLS factors.": "模型中没有 O-PLS 因子。",
    "The model of class %1 is missing.": "缺少类别 %1 的模型。",
    "The model holds no support vector machine.": "模型中没有支持向量机。",
    "Too few samples for a principal component model.": "样本过少，无法建立主成分模型。",
    "There are no data or no model to judge them by.": "没有数据，或没有用于评判的模型。",
    "The model command could not be copied.": "无法复制模型命令。",
    "The model holds no cross-validated error.": "模型中没有交叉验证误差。",
    "There are no data to judge.": "没有可评判的数据。",
    "The chain could not be judged.": "无法评判该方法链。",
    "No chain could be judged.": "没有可评判的方法链。",
    "The search box and its start do not match.": "搜索范围与其起点不符。",
    "No point of the search could be judged.": "搜索中没有可评判的点。",
    "Refined start: sub-sample %1 of %2": "改进初始化：子样本 %1 / %2",
    "Refined start: clustering of the pooled centroids": "改进初始化：对汇集的质心进行聚类",
    "The number of clusters must lie in 1..%1; it is %2.": "聚类数必须在 1..%1 内；当前为 %2。",
    "The over-clustering factor must lie in 1..5.": "过聚类因子必须在 1..5 内。",
    "Over-clustering asks for %1 clusters of %2 samples.": "过聚类要求将 %2 个样本分成 %1 类。",
    "The maximum number of iterations must be at least 1.": "最大迭代次数必须至少为 1。",
    "The sub-sample fraction must lie in 0.0001..1.": "子样本比例必须在 0.0001..1 内。",
    "A sub-sample of %1 % of %2 samples holds too few samples for %3 clusters.": "%2 个样本的 %1 % 子样本中样本过少，不足以分成 %3 类。",
    "The refined start needs at least one sub-sampling.": "改进初始化至少需要一次子采样。",
    "Clustering": "聚类",
    "The initial centroids must be %1 rows of %2 values.": "初始质心必须为 %1 行、每行 %2 个值。",
    "Initial centroids: %1": "初始质心：%1",
    "Clustering of all samples": "对所有样本聚类",
    "Clustering from the merged centroids": "从合并后的质心开始聚类",
    "The model was not built.": "模型尚未建立。",
    "The new samples have %1 variables; the model has %2.": "新样本有 %1 个变量；模型有 %2 个。",
    "The class column has %1 values for %2 samples.": "%2 个样本的类别列却有 %1 个值。",
    "Unknown distance weight code %1.": "未知的距离权重代码 %1。",
    "Unknown sample weight code %1.": "未知的样本权重代码 %1。",
    "The segment vector has %1 entries for %2 samples.": "分组向量有 %1 项，而样本有 %2 个。",
    "A cross-validation needs at least two segments.": "交叉验证至少需要两个分组。",
    "The maximum K must lie in 1..%1 (the samples outside the largest segment); it is %2.":
        "最大 K 必须在 1..%1（最大分组之外的样本数）内；当前为 %2。",
    "Classification of all calibration samples": "对全部校正样本分类",
    "Cross-validation segment %1 of %2": "交叉验证分组 %1 / %2",
    "K must lie in 1..%1.": "K 必须在 1..%1 内。",
    "The singular value decomposition of X failed.": "X 的奇异值分解失败。",
    "X is singular: rank %1 for %2 variables (collinear or constant columns, or too few samples). Remove variables or use a latent-variable model.":
        "X 是奇异的：%2 个变量的秩为 %1（列共线或为常数，或样本过少）。请删除变量或使用潜变量模型。",
    "No data: X has %1 samples and %2 variables.": "没有数据：X 有 %1 个样本和 %2 个变量。",
    "MLR needs Y for every sample: Y has %1 x %2 values for %3 samples.": "MLR 需要每个样本都有 Y：%3 个样本的 Y 却有 %1 x %2 个值。",
    "X or Y holds values that are NaN or infinite.": "X 或 Y 中含有 NaN 或无穷大的值。",
    "Too few samples: MLR on %1 variables needs at least %2 samples, there are %3.":
        "样本过少：%1 个变量的 MLR 至少需要 %2 个样本，当前只有 %3 个。",
    "Cross-validation segment %1: %2": "交叉验证分组 %1：%2",
    "Not enough memory for MLR.": "内存不足，无法进行 MLR。",
    "MLR failed: %1": "MLR 失败：%1",
    "The model was not fitted.": "模型尚未拟合。",
    "The new samples have %1 variables, the model %2.": "新样本有 %1 个变量，模型有 %2 个。",
    "The new samples hold values that are NaN or infinite.": "新样本中含有 NaN 或无穷大的值。",
    "Unknown model kind.": "未知的模型类型。",
    "X holds %1 values that are NaN or infinite.": "X 中有 %1 个值为 NaN 或无穷大。",
    "The model needs Y values, and none were given.": "模型需要 Y 值，但未给出。",
    "Y has %1 samples, X has %2.": "Y 有 %1 个样本，X 有 %2 个。",
    "Y holds %1 values that are NaN or infinite (missing Y?).": "Y 中有 %1 个值为 NaN 或无穷大（缺少 Y？）。",
    "Y weights must be positive, one per Y column (%1 given for %2 columns).": "Y 权重必须为正数，每个 Y 列一个（%2 列给出了 %1 个）。",
    "Unknown algorithm code %1 for this model.": "此模型的算法代码 %1 未知。",
    "The number of components must be at least 1 (it is %1).": "成分数必须至少为 1（当前为 %1）。",
    "%1 components need at least %1 variables; X has %2.": "%1 个成分至少需要 %1 个变量；X 只有 %2 个。",
    "Too few samples: %1 components need at least %2 samples, there are %3.": "样本过少：%1 个成分至少需要 %2 个样本，当前只有 %3 个。",
    "Y column %1 has no spread: there is nothing to model.": "Y 列 %1 没有变化：没有可建模的内容。",
    "Cross-validation segment %1: preprocessing failed.": "交叉验证分组 %1：预处理失败。",
    "Cross-validation segment %1: Y column %2 has no spread: there is nothing to model.":
        "交叉验证分组 %1：Y 列 %2 没有变化：没有可建模的内容。",
    "Not enough memory for cross-validation.": "内存不足，无法进行交叉验证。",
    "Cross-validation failed: %1": "交叉验证失败：%1",
    "Model of all calibration samples": "全部校正样本的模型",
    "The model computation failed: %1": "模型计算失败：%1",
    "The reference Y of the new samples (%1 x %2) does not match the model (%3 samples, %4 responses) or is not finite.":
        "新样本的参考 Y（%1 x %2）与模型（%3 个样本，%4 个响应）不符，或含有非有限值。",
    "Not enough memory for the prediction.": "内存不足，无法预测。",
    "The prediction failed: %1": "预测失败：%1",
    "X holds no variation related to y.": "X 中没有与 y 相关的变化。",
    "The predictive score vanished after %1 orthogonal components.": "提取 %1 个正交成分后，预测得分消失。",
    "The data hold only %1 orthogonal components; %2 were asked for.": "数据中只有 %1 个正交成分；却要求 %2 个。",
    "O-PLS needs data: X has no samples or no variables.": "O-PLS 需要数据：X 没有样本或没有变量。",
    "O-PLS models exactly one y variable; %1 were given.": "O-PLS 只对一个 y 变量建模；却给出了 %1 个。",
    "y has %1 values for %2 samples.": "%2 个样本的 y 却有 %1 个值。",
    "The number of components must lie in 1..%1 for %2 samples and %3 variables; %4 was asked for.":
        "对 %2 个样本和 %3 个变量，成分数必须在 1..%1 内；却要求 %4 个。",
    "y has no spread.": "y 没有变化。",
    "Cross-validation: %1": "交叉验证：%1",
    "The new samples hold NaN or infinite values.": "新样本中含有 NaN 或无穷大的值。",
    "Not enough memory for PCA.": "内存不足，无法进行 PCA。",
    "PCA-MD needs one class value per sample.": "PCA-MD 需要每个样本一个类别值。",
    "PCA-MD needs integer class values (no NaN or fractions).": "PCA-MD 需要整数类别值（不能为 NaN 或小数）。",
    "PCA-MD needs at least two classes.": "PCA-MD 至少需要两个类别。",
    "Out of memory.": "内存不足。",
    "The SIMCA model holds no class models.": "SIMCA 模型中没有类别模型。",
    "The data hold NaN or infinite values.": "数据中含有 NaN 或无穷大的值。",
    "Class %1 has %2 samples; a SIMCA class model needs at least 3.": "类别 %1 有 %2 个样本；SIMCA 类别模型至少需要 3 个。",
    "Class %1: %2": "类别 %1：%2",
    "Class %1 is fitted exactly by its model; no distance can be scaled.": "类别 %1 被其模型完全拟合；无法缩放距离。",
    "The SVM parameters were refused: %1.": "SVM 参数被拒绝：%1。",
    "The SVM training failed.": "SVM 训练失败。",
    "SVC needs the SVM type C-SVC (0) or nu-SVC (1); the record has %1.": "SVC 需要 SVM 类型 C-SVC（0）或 nu-SVC（1）；记录中为 %1。",
    "SVR needs the SVM type epsilon-SVR (3) or nu-SVR (4); the record has %1.":
        "SVR 需要 SVM 类型 epsilon-SVR（3）或 nu-SVR（4）；记录中为 %1。",
    "Unknown kernel type %1.": "未知的核函数类型 %1。",
    "C must be greater than 0 (it is %1).": "C 必须大于 0（当前为 %1）。",
    "nu must lie in (0, 1] (it is %1).": "nu 必须在 (0, 1] 内（当前为 %1）。",
    "gamma must not be negative (it is %1).": "gamma 不能为负（当前为 %1）。",
    "The polynomial degree must not be negative.": "多项式次数不能为负。",
    "p (epsilon) must not be negative (it is %1).": "p（epsilon）不能为负（当前为 %1）。",
    "The stopping tolerance and the cache size must be greater than 0.": "停止容差和缓存大小必须大于 0。",
    "Row %1, column %2 of X is NaN or infinite; only finite values can be processed.": "X 的第 %1 行第 %2 列为 NaN 或无穷大；只能处理有限值。",
    "y of sample %1 is NaN or infinite.": "样本 %1 的 y 为 NaN 或无穷大。",
    "The %1 bounds and step must be finite numbers.": "%1 的上下界和步长必须为有限数。",
    "The %1 step must be greater than 0.": "%1 的步长必须大于 0。",
    "The %1 axis would have %2 levels; at most 1000 are allowed.": "%1 轴将有 %2 个水平；最多允许 1000 个。",
    "a grid search needs a cross-validation segment vector.": "网格搜索需要交叉验证分组向量。",
    "%1 at log10 C (or nu) %2, log10 gamma %3.": "%1（log10 C（或 nu）为 %2，log10 gamma 为 %3）。",
    "libsvm could not train the model.": "libsvm 无法训练模型。",
    "it was cancelled.": "已取消。",
    "The grid search failed: it needs one y column with a value per sample.": "网格搜索失败：需要一个每个样本都有值的 y 列。",
    "The grid search failed: not enough memory.": "网格搜索失败：内存不足。",
    "The grid search failed: SVC needs the type C-SVC or nu-SVC.": "网格搜索失败：SVC 需要类型 C-SVC 或 nu-SVC。",
    "The grid search failed: SVR needs the type epsilon-SVR or nu-SVR.": "网格搜索失败：SVR 需要类型 epsilon-SVR 或 nu-SVR。",
    "The grid search failed: y takes one positive weight or none.": "网格搜索失败：y 只能有一个正权重或没有权重。",
    "The transfer needs at least two transfer samples.": "模型传递至少需要两个传递样本。",
    "Master (%1 x %2) and slave (%3 x %4) do not match.": "主机（%1 x %2）与从机（%3 x %4）不匹配。",
    "The transfer samples hold values that are NaN or infinite.": "传递样本中含有 NaN 或无穷大的值。",
    "The PDS parameters are out of range.": "PDS 参数超出范围。",
    "Not enough memory for the transfer.": "内存不足，无法进行模型传递。",
    "The transfer samples do not vary.": "传递样本没有变化。",
    "The canonical correlation analysis failed.": "典型相关分析失败。",
    "Slope/bias needs at least two samples with predicted and reference values.": "斜率/偏差校正至少需要两个同时有预测值和参考值的样本。",
    "The predicted or reference values are NaN or infinite.": "预测值或参考值为 NaN 或无穷大。",
    "The predictions of response %1 do not follow its reference values.": "响应 %1 的预测值与其参考值没有相关关系。",
    "The Fisher ratio needs at least two classes and more samples than classes.": "Fisher 比至少需要两个类别，且样本数多于类别数。",
    "The loading weights need at least two samples and a y.": "载荷权重至少需要两个样本和一个 y。",
    "The loading weights could not be computed.": "无法计算载荷权重。",
    "X and y do not covary; the loading weights are undefined.": "X 与 y 没有协变；载荷权重无定义。",
    "Each run takes %1 of the %2 samples, too few for %3 components.": "每次运行从 %2 个样本中取 %1 个，不足以拟合 %3 个成分。",
    "UVE needs a cross-validation of at least two segments.": "UVE 需要至少两个分组的交叉验证。",
    "The data do not have the sizes a model needs.": "数据的大小不符合模型的要求。",
    "CARS needs at least 2 sampling runs.": "CARS 至少需要 2 次采样。",
    "CARS needs at least 2 variables.": "CARS 至少需要 2 个变量。",
    "The number of components must be at least 1.": "成分数必须至少为 1。",
    "A cross-validation segment leaves too few samples for a model.": "某个交叉验证分组留下的样本过少，无法建模。",
    "The sampling ratio must lie above 0 and at most 1.": "采样比例必须大于 0 且不超过 1。",
    "The sampling ratio leaves %1 of %2 samples in each run, fewer than the %3 components + 1 the models need.":
        "采样比例使每次运行只留下 %2 个样本中的 %1 个，少于模型所需的 %3 个成分 + 1。",
    "Run %1: %2": "第 %1 次运行：%2",
    "Cross-validation of run %1 of %2": "第 %1 / %2 次运行的交叉验证",
    "Sampling run %1: %2": "第 %1 次采样：%2",
    "Sampling run %1 of %2": "采样 %1 / %2",
    "MIA needs a classification or regression SVM type.": "MIA 需要分类或回归的 SVM 类型。",
    "The criterion does not suit the SVM type.": "评价标准与 SVM 类型不符。",
    "MIA needs at least 2 runs.": "MIA 至少需要运行 2 次。",
    "%1 variables each run do not fit the %2 variables of the data; each run must leave some out.":
        "每次运行 %1 个变量与数据的 %2 个变量不符；每次运行必须留出部分变量。",
    "Run %1 of %2": "运行 %1 / %2",
    "A model of the runs gave no finite criterion.": "某次运行的模型没有给出有限的评价值。",
    "The window size must be odd and at least 7.": "窗口大小必须为奇数且至少为 7。",
    "The window of %1 variables is larger than the %2 variables of the data.": "%1 个变量的窗口大于数据的 %2 个变量。",
    "The data hold too few samples for a model.": "数据中的样本过少，无法建模。",
    "Window at variables %1 to %2: %3": "变量 %1 至 %2 的窗口：%3",
    "Window %1 of %2": "窗口 %1 / %2",
    "Random Frog needs at least 1 iteration.": "Random Frog 至少需要迭代 1 次。",
    "The first subset of %1 variables does not fit the %2 variables of the data.": "%1 个变量的初始子集与数据的 %2 个变量不符。",
    "PLS-DA needs y to hold integer class values of at least two classes.": "PLS-DA 需要 y 为至少两个类别的整数类别值。",
    "Iteration %1: %2": "第 %1 次迭代：%2",
    "Iteration %1 of %2": "迭代 %1 / %2",
    "The cross-validation gives %1 segment numbers for %2 samples.": "交叉验证为 %2 个样本给出了 %1 个分组编号。",
    "The cross-validation needs at least two segments.": "交叉验证至少需要两个分组。",
    "The data hold %1 samples of X and %2 values of y; they must match and not be empty.":
        "数据中 X 有 %1 个样本、y 有 %2 个值；两者必须一致且不能为空。",
    "The data hold values that are not finite; only finite values can be processed.": "数据中含有非有限值；只能处理有限值。",
    "The data hold no direction for a component.": "数据中没有可供提取成分的方向。",
    "The significance level must lie between 0.01 and 0.99.": "显著性水平必须在 0.01 与 0.99 之间。",
    "Stepwise regression needs at least 3 samples.": "逐步回归至少需要 3 个样本。",
})
ZH_IN.update({
    # The model dialogs' box for the number of segments; the same English
    # heads the segment table's first column, where it is the segment number.
    ("CVSegmentTable", "Number of Segment", "segment count"): "分组数",
})
ZH_IN.update({
    ("NodeText", "Cluster"): "簇", ("NodeText", "K = %1"): "K 值 = %1", ("NodeText", "Merge %1"): "合并 %1",
    ("NodeText", "First"): "第一簇", ("NodeText", "Second"): "第二簇", ("NodeText", "Height"): "高度",
})
# The reasons the project reader gives for a damaged file or a node it
# leaves out (and the save's reasons that name them).
ZH_IN.update({(c, s): t for c, entries in {
    "KVB::Interfaces::ProjectFile": {
        "XML nested deeper than %1 levels": "XML 嵌套超过 %1 层",
        "XML declares entities": "XML 声明了实体",
        "XML uses entity references": "XML 使用了实体引用",
        "XML error at line %1, column %2: %3": "XML 错误，位于第 %1 行第 %2 列：%3",
        "XML error at %1:%2: %3": "XML 错误，位于 %1:%2：%3",
        "the trailer lacks %1": "文件尾记录缺少 %1",
        "the trailer's %1 \"%2\" is no number": "文件尾记录的 %1“%2”不是数字",
        "%1: the file is damaged": "%1：文件已损坏",
        "trailer names sections outside the file (%1)": "文件尾记录指向文件之外的区段（%1）",
        "XML section ends early": "XML 区段提前结束",
        "the XML part fails its checksum: the file is damaged": "XML 部分未通过校验：文件已损坏",
        "out of memory while saving": "保存时内存不足",
        "out of memory while reading": "读取时内存不足",
        "empty file name": "文件名为空",
        "nothing to write to": "没有可写入的目标",
        "nothing to save": "没有可保存的内容",
        "cannot seek": "无法定位到文件中的位置",
        "cannot read the end of the file": "无法读取文件末尾",
        "cannot read the file": "无法读取文件",
        "file too large for a plain XML project": "文件过大，不能作为纯 XML 项目读取",
        "no root element": "没有根元素",
        "\"%1\" (type %2)": "“%1”（类型 %2）",
        "%1 more": "另有 %1 个",
        "the file holds nodes of a kind this version cannot read: %1": "文件中含有本版本无法读取的节点类型：%1",
        "no project": "没有项目",
    },
    "KVB::Interfaces::XMLIO": {
        "the project's data need more than %1 MB, more than the memory of this computer":
            "项目数据需要超过 %1 MB 的内存，超出了本计算机的内存",
        "the file's data records add up to more than twice the file's %1 bytes; the file is damaged":
            "文件中的数据记录总量超过文件大小 %1 字节的两倍；文件已损坏",
        "the file's lists name %1 entries of maps holding %2; the file is damaged":
            "文件中的列表引用了 %1 个条目，而映射表只有 %2 个；文件已损坏",
        "%1 lies outside the file (start %2, length %3, file size %4)": "%1 超出文件范围（起点 %2，长度 %3，文件大小 %4）",
        "cannot seek to %1": "无法定位到位置 %1",
        "%1 ends early": "%1 提前结束",
        "no project file is being saved": "当前没有正在保存的项目文件",
        "no project file is being read": "当前没有正在读取的项目文件",
        "%1 is not a string table": "%1 不是字符串表",
        "%1 fails its checksum: the file is damaged": "%1 未通过校验：文件已损坏",
        "%1 claims %2 entries in %3 bytes": "%1 声称在 %3 字节中有 %2 个条目",
        "%1 ends inside entry %2": "%1 在第 %2 个条目中间结束",
        "%1 entry %2 runs past the table": "%1 的第 %2 个条目超出了表的末尾",
        "%1 claims %2 entries, which end %3 bytes before the table does: the file is damaged":
            "%1 声称有 %2 个条目，而这些条目在表末尾之前 %3 字节处就已结束：文件已损坏",
        "<%1> carries the unknown attribute \"%2\": the file is damaged": "<%1> 带有未知属性“%2”：文件已损坏",
        "<%1> has no valid %2": "<%1> 没有有效的 %2",
        "the GUID map": "GUID 映射表",
        "the row/column-name map": "行/列名称映射表",
        "<%1> refers to a map this file does not have": "<%1> 引用了本文件中不存在的映射表",
        "<%1> names %2 entries from entry %3 of a map of %4": "<%1> 引用了 %4 个条目的映射表中从第 %3 个起的 %2 个条目",
        "a data block": "数据块",
        "data block at %1 ends early": "位于 %1 的数据块提前结束",
        "<%1> is %2 x %3, too large": "<%1> 为 %2 x %3，过大",
        "<%1> refers to a data section this file does not have": "<%1> 引用了本文件中不存在的数据区段",
        "<%1> holds %2 bytes for %3 x %4 values": "<%1> 为 %3 x %4 个数值存有 %2 字节",
        "<%1> has no valid checksum": "<%1> 没有有效的校验和",
        "<%1> refers to data that was not written": "<%1> 引用了未写入的数据",
        "the data of <%1>": "<%1> 的数据",
        "the data of <%1> (%2 x %3 at byte %4) fail their checksum: the file is damaged":
            "<%1> 的数据（%2 x %3，位于字节 %4）未通过校验：文件已损坏",
        "write failed: %1": "写入失败：%1",
    },
    "KVB::Interfaces::XmlText": {
        "\"%1\" is not a number": "“%1”不是数字",
        "\"%1\" is not an integer": "“%1”不是整数",
    },
    "KVB::Interfaces::NodeContentIO": {
        "<%1> attribute %2 is not an integer: \"%3\"": "<%1> 的属性 %2 不是整数：“%3”",
        "<%1> attribute %2 = %3 lies outside %4..%5": "<%1> 的属性 %2 = %3 超出 %4..%5 的范围",
        "<%1> attribute %2 is not a flag: \"%3\"": "<%1> 的属性 %2 不是开关值：“%3”",
    },
    "KVB::Interfaces::NodeBase": {
        "\"%1\" would not open again: %2": "“%1”保存后将无法再次打开：%2",
        "node tree nested deeper than %1 levels": "节点树嵌套超过 %1 层",
        "\"%1\": %2": "“%1”：%2",
    },
    "KVB::Interfaces::NodeCommand": {
        "attribute %1 is not a finite number: \"%2\"": "属性 %1 不是有限数值：“%2”",
    },
    "KVB::Interfaces::NodeCommandModel": {
        "a segment vector or weight list is too long": "分组向量或权重列表过长",
        "X weights must be finite and not negative": "X 权重必须为有限值且不能为负",
        "Y weights must be finite and positive": "Y 权重必须为有限正值",
        "a segment number is too large": "分组编号过大",
        "Model command: bad %1.": "建模命令：%1 无效。",
        "Model command: segment vector too long.": "建模命令：分组向量过长。",
        "Model command: bad segment number %1.": "建模命令：分组编号 %1 无效。",
    },
    "KVB::Interfaces::NodeCommandPretreat": {
        "the fitted state of %1 holds \"%2\" twice": "%1 的拟合状态中“%2”出现了两次",
        "the fitted state \"%1\" of %2 holds values that are not finite": "%2 的拟合状态“%1”中含有非有限值",
    },
    "KVB::Interfaces::NodeCommandPretreatAlimentCOW": {
        "Options: list too long": "选项：列表过长",
        "Options: negative entry": "选项：含有负值",
        "NodeCommandPretreatAlimentCOW: %1": "COW 对齐：%1",
    },
    "KVB::Interfaces::NodeCommandVarSel": {
        "NodeCommandVarSel: too many %1": "变量选择：%1过多",
        "NodeCommandVarSel: bad %1 \"%2\"": "变量选择：%1“%2”无效",
        "forced-in index": "强制选入的序号",
        "forced-out index": "强制剔除的序号",
        "selected index": "已选变量的序号",
        "segment": "分组编号",
        "NodeCommandVarSel: bad weights": "变量选择：权重无效",
        "NodeCommandVarSel: variable list does not match the count": "变量选择：变量列表与变量数不符",
        "NodeCommandVarSel: result values do not match the count": "变量选择：结果值与变量数不符",
        "NodeCommandVarSel: S-plot values do not match the count": "变量选择：S-plot 值与变量数不符",
        "NodeCommandVarSel: selection beyond the variables": "变量选择：所选变量超出变量范围",
    },
    "KVB::Interfaces::NodeFoldProjectFavorites": {
        "favourites: \"%1\" is not a time": "收藏夹：“%1”不是时间",
    },
    "KVB::Interfaces::NodeHCATreePlot": {
        "HCA tree: the linkage is not a tree.": "HCA 树：连接矩阵不构成一棵树。",
    },
    "KVB::Interfaces::NodeLayout4": {
        "layout node with more than %1 panes": "布局节点的窗格超过 %1 个",
    },
    "KVB::Interfaces::NodeMatrix": {
        "matrix \"%1\": %2": "矩阵“%1”：%2",
    },
    "KVB::Interfaces::NodeMatrixContent": {
        "%1: empty GUID": "%1：GUID 为空",
        "%1: GUID %2 used twice": "%1：GUID %2 出现了两次",
        "matrix of %1 x %2 values is too large": "%1 x %2 个数值的矩阵过大",
        "Y has %1 rows for %2 samples": "Y 有 %1 行，而样本有 %2 个",
        "X has %1 columns for %2 variables": "X 有 %1 列，而变量有 %2 个",
        "%1 titles for %2 name columns": "%1 个标题对应 %2 个名称列",
        "%1 titles for %2 label rows": "%1 个标题对应 %2 个标签行",
        "%1 titles for %2 X rows": "%1 个标题对应 %2 个 X 行",
        "%1 titles for %2 Y columns": "%1 个标题对应 %2 个 Y 列",
        "a name column holds %1 names for %2 samples": "某名称列有 %1 个名称，而样本有 %2 个",
        "a label row holds %1 labels for %2 variables": "某标签行有 %1 个标签，而变量有 %2 个",
        "rows": "行", "columns": "列", "X rows": "X 行", "Y columns": "Y 列", "name columns": "名称列",
        "label rows": "标签行",
        "%1: %2 GUIDs for %3 lines": "%1：%2 个 GUID 对应 %3 条",
    },
    "KVB::Interfaces::NodeMatrixSubSetPlot": {
        "plot: %1 holds \"%2\"": "绘图：%1 的值为“%2”",
    },
    "KVB::Interfaces::NodeMatrixXml": {
        "class \"%1\" has no valid value or style": "类别“%1”没有有效的值或样式",
    },
    "KVB::Interfaces::NodeModel": {
        "Model: %1.": "模型：%1。",
        "%1 is missing": "缺少 %1",
        "%1 is not finite": "%1 含有非有限值",
        "%1 has the wrong size": "%1 的大小不正确",
        "the factor matrices do not agree": "因子矩阵互不一致",
        "the responses do not agree": "响应变量互不一致",
        "a model without samples or variables": "模型没有样本或变量",
        "component variances must be positive": "成分方差必须为正",
        "suggested component count 0": "建议的成分数为 0",
    },
    "KVB::Interfaces::NodeModelHCA": {"the HCA tree is incomplete": "HCA 树不完整"},
    "KVB::Interfaces::NodeModelKMeans": {
        "the K-means model is incomplete: %1": "K-means 模型不完整：%1",
        "its stored \"%1\" is missing": "缺少其存储的“%1”",
        "its stored \"%1\" holds values that are not finite": "其存储的“%1”含有非有限值",
        "its stored \"%1\" (%2 x %3) does not match its centroids (%4 x %5)":
            "其存储的“%1”（%2 x %3）与其聚类中心（%4 x %5）不符",
        "its stored \"%1\" is not a distance code and its parameter": "其存储的“%1”不是距离代码及其参数",
        "its stored \"%1\" holds distance code %2, which is none of 0 to 15":
            "其存储的“%1”中的距离代码为 %2，不在 0 到 15 之间",
        "its stored \"%1\" holds the parameter %2, which the distance of code %3 cannot take":
            "其存储的“%1”中的参数为 %2，代码为 %3 的距离不能使用该参数",
        "its stored \"%1\" holds distance code %2, which takes no weights, yet the model holds \"%3\"":
            "其存储的“%1”中的距离代码为 %2，该距离不使用权重，但模型中存有“%3”",
        "its stored centring and scaling (\"XCenter\", \"XSpread\", \"XFactor\") do not fit its %1 variables":
            "其存储的中心化和缩放（“XCenter”、“XSpread”、“XFactor”）与其 %1 个变量不符",
        "its stored \"%1\" does not fit its %2 variables": "其存储的“%1”与其 %2 个变量不符",
        "its stored \"%1\" holds a value that is not positive": "其存储的“%1”含有非正值",
        "its stored \"%1\" holds a negative spread": "其存储的“%1”含有负的离散度",
        "its stored \"%1\" is all zero": "其存储的“%1”全为零",
        "its stored \"%1\" holds directions that are not at right angles, as those of a covariance are":
            "其存储的“%1”中的方向互不垂直，而协方差的方向应当互相垂直",
    },
    "KVB::Interfaces::NodeModelKNN": {"the KNN model is incomplete": "KNN 模型不完整"},
    "KVB::Interfaces::NodeModelOPLS": {"the O-PLS model is incomplete": "O-PLS 模型不完整"},
    "KVB::Interfaces::NodeModelOPLSDA": {"the O-PLS-DA classes are missing": "缺少 O-PLS-DA 的类别"},
    "KVB::Interfaces::NodeModelSIMCA": {"the SIMCA classes are incomplete": "SIMCA 的类别不完整"},
    "KVB::Interfaces::NodeModelSVM": {
        "the support vector model is incomplete": "支持向量模型不完整",
        'its stored parameters ("Svm") are out of range: %1': "其保存的参数（\"Svm\"）超出范围：%1",
    },
    "KVB::Interfaces::NodeModelKept": {
        "%1: %2": "%1：%2",
        "Model: bad stored value \"%1\".": "模型：存储值“%1”无效。",
        "Model: stored value \"%1\" is empty.": "模型：存储值“%1”为空。",
    },
    "KVB::Interfaces::NodeModelMLR": {"MLR model: bad coefficients.": "MLR 模型：系数无效。"},
    "KVB::Interfaces::NodeModelPCAMD": {
        "PCA-MD model: bad classes.": "PCA-MD 模型：类别无效。",
        "PCA-MD model: more class models than components.": "PCA-MD 模型：类别模型多于成分。",
        "PCA-MD model: class model of the wrong size.": "PCA-MD 模型：类别模型的大小不正确。",
        "PCA-MD model: class models do not match the components.": "PCA-MD 模型：类别模型与成分不符。",
    },
    "KVB::Interfaces::NodeModelPlsDaBase": {"Discriminant model: bad classes.": "判别模型：类别无效。"},
    "KVB::Interfaces::NodeModelResultPlot": {
        "A result plot holds too many entries.": "结果图的条目过多。",
        "A result plot entry has no valid role or GUID.": "结果图的某个条目没有有效的角色或 GUID。",
        "A result plot view state has no valid key.": "结果图的某个视图状态没有有效的键。",
    },
    "KVB::Interfaces::NodeModelTransfer": {
        "Model transfer: %1.": "模型传递：%1。",
        "values are not finite": "含有非有限值",
        "the spectral map has the wrong size": "光谱映射的大小不正确",
        "the slope/bias correction has the wrong size": "斜率/偏差校正的大小不正确",
    },
    "KVB::Interfaces::NodeModelX": {
        "Model: the sample and variable lists do not agree.": "模型：样本列表与变量列表互不一致。",
    },
    "KVB::Interfaces::ParmTable": {
        "%1 must lie in [%2, %3]": "%1 必须在 [%2, %3] 范围内",
        "%1: parameter %2 is not a number: \"%3\"": "%1：参数 %2 不是数字：“%3”",
        "%1: parameter %2 out of range: \"%3\" (%4)": "%1：参数 %2 超出范围：“%3”（%4）",
    },
    "KVB::Interfaces::PlotInterface": {
        "plot settings: %1 holds \"%2\"": "绘图设置：%1 的值为“%2”",
    },
    "KVB::Interfaces::PropertyBase": {
        "style record of type \"%1\" read as %2": "类型为“%1”的样式记录被当作 %2 读取",
    },
    "KVB::Interfaces::PropertyFieldReader": {
        "style record %1: field %2 holds \"%3\"": "样式记录 %1：字段 %2 的值为“%3”",
    },
    "KVB::Interfaces::SuperNodeMatrixSubSetPlotBase": {
        "combined plot: item key \"%1\" is empty, reserved or repeated": "组合图：条目键“%1”为空、为保留值或重复",
        "combined plot: eachRow holds \"%1\"": "组合图：eachRow 的值为“%1”",
        "combined plot: bad matrix slot \"%1\"": "组合图：矩阵位置“%1”无效",
    },
}.items() for s, t in entries.items()})
# K-means refused for samples all alike under a distance that weighs them.
ZH_IN.update({
    ("KVB::KMeans",
     "The samples are all alike: the distance measure takes its weights from how they differ and finds none."):
        "所有样本都相同：该距离度量的权重取自样本之间的差异，而样本之间没有差异。",
    ("KVB::KMeans",
     "The samples differ by little more than the rounding of their values: the Mahalanobis distance takes its weights "
     "from how they differ and would weigh that rounding, which no centroid can resolve."):
        "样本之间的差异几乎只是数值的舍入误差：马氏距离的权重取自样本之间的差异，会对这些舍入误差加权，"
        "而任何聚类中心都无法分辨它们。",
})

# How data were made, and what new samples go through before a model.
ZH.update({
    "The model's data were made by no recorded method: the samples are taken as they are.":
        "模型数据的生成未记录任何方法：样本按原样使用。",
    "Methods applied to the samples before the model: %1.": "样本在应用模型前经过的方法：%1。",
    "%1 (cannot be repeated on other samples)": "%1（无法在其他样本上重复）",
    "The data already record this method: it is not applied again.": "数据已记录此方法：不再重复应用。",
    "The data already record %1: not applied again.": "数据已记录 %1：不再重复应用。",
    "The model's data were made with %1, which cannot be repeated on other samples.":
        "模型数据经 %1 生成，该方法无法在其他样本上重复。",
    "The model's data were made with \"%1\", which cannot be repeated on other samples: apply the model to samples "
    "made the same way.":
        "模型数据经“%1”生成，该方法无法在其他样本上重复：请将模型应用于以同样方式生成的样本。",
    "The methods of the model cannot be copied.": "无法复制模型的方法。",
    "Result Matrix": "结果矩阵",
    "The variable selection \"%1\" holds no selected variables.": "变量选择“%1”中没有已选变量。",
    "Data not Matched with the Model! \"%1\" selects variable %2, the samples have %3.":
        "数据与模型不匹配！“%1”选择了第 %2 个变量，而样本只有 %3 个变量。",
})

# A model read without a part it cannot be used without is left out whole.
ZH.update({
    "incomplete without %1 \"%2\", which cannot be read: %3": "缺少无法读取的%1“%2”，不完整：%3",
    "its data folder": "数据文件夹", "its copy of the data": "数据副本",
    "the methods that made its data": "生成其数据的方法", "its method": "方法", "its methods": "方法批处理",
    "its model": "模型",
    "incomplete: its data folder \"%1\" holds no copy of its data": "不完整：其数据文件夹“%1”中没有数据副本",
    "incomplete: it holds no copy of the data it was made with": "不完整：其中没有建模所用数据的副本",
    "incomplete: its copy of the data \"%1\" has %2 variables; the model was made with %3":
        "不完整：其数据副本“%1”有 %2 个变量，而模型由 %3 个变量建立",
    "incomplete: its method \"%1\" does not fit its copy of the data: %2": "不完整：其方法“%1”与其数据副本不符：%2",
    "incomplete: it holds no model to transfer": "不完整：其中没有要传递的模型",
    "%1: %2; new samples cannot be treated as the calibration data were.": "%1：%2；无法像处理校正集数据那样处理新样本。",
    "the state it fitted to the calibration data is not stored (%1)": "未保存其在校正集数据上拟合的状态（%1）",
    "its fitted \"%1\" is a %2 x %3 matrix, not one row of values": "其拟合的“%1”是 %2 x %3 矩阵，而不是一行数值",
    "its fitted \"%1\" holds %2 values, \"%3\" %4": "其拟合的“%1”有 %2 个值，“%3”有 %4 个",
    "its fitted \"%1\" holds %2 values; the data it treats have %3 variables":
        "其拟合的“%1”有 %2 个值，而其处理的数据有 %3 个变量",
    "its fitted spread holds a value that is not positive": "其拟合的离散度中有非正值",
    "its fitted components do not agree: a mean of %1 x %2 values, %3 x %4 weights, %5 x %6 loadings":
        "其拟合的成分互不一致：均值为 %1 x %2，权重为 %3 x %4，载荷为 %5 x %6",
    "its fitted \"Mean\" holds %1 values; the data it treats have %2 variables":
        "其拟合的“Mean”有 %1 个值，而其处理的数据有 %2 个变量",
    "NodeCommandPretreatAlimentCOW: parameters not stored: Options": "NodeCommandPretreatAlimentCOW：未保存参数：Options",
    "%1: parameters not stored: %2": "%1：未保存参数：%2",
})

# A batch that holds another number of methods than it names, a selection
# that cannot be the one a model was made with, an MSC reference no fit
# leaves.
ZH.update({
    "it names %1 methods and holds %2": "其声明有 %1 个方法，实际只有 %2 个",
    "its number of methods \"%1\" is no number": "其方法数“%1”不是数字",
    "\"%1\": %2; the methods that made the data are left out, and models made from these data are applied only to "
    "samples made the same way":
        "“%1”：%2；生成数据的方法已略去，由这些数据建立的模型只能应用于以同样方式生成的样本",
    "Damaged Record": "损坏的记录",
    "it keeps no variable": "其未保留任何变量",
    "it keeps variable %1 twice": "其两次保留了第 %1 个变量",
    "it keeps variable %1 of the %2 it was made on": "其保留了第 %1 个变量，而其所用数据只有 %2 个变量",
    "incomplete: its method \"%1\" cannot be the selection it was made with: %2":
        "不完整：其方法“%1”不可能是建模时所用的变量选择：%2",
    "incomplete: its method \"%1\" does not fit its copy of the data: it keeps %2 variables; the data after it have %3":
        "不完整：其方法“%1”与其数据副本不符：其保留 %2 个变量，而其后的数据有 %3 个变量",
    "its fitted \"Reference\" is all zeros, which is no reference spectrum MSC fits":
        "其拟合的“Reference”全为零，MSC 不会拟合出这样的参考光谱",
    "its fitted \"Reference\" is constant, which is no reference spectrum MSC fits":
        "其拟合的“Reference”为常数，MSC 不会拟合出这样的参考光谱",
})

# Model modification on a model's own data, the record's Delete, sets left
# out of a model run, rows joining a recorded matrix.
ZH.update({
    "The model was made, but a set handed with it could not be applied to it.": "模型已建立，但随其提供的数据集无法应用于该模型。",
    "The training data went through every method of the list already: there is nothing to run.":
        "训练数据已经过列表中的全部方法：没有需要运行的内容。",
    "The methods cannot be copied.": "无法复制这些方法。",
    "The training data are the data of the model \"%1\", which went through %2 before its fit and cannot be taken back to before them. Keep these methods, as they are, first among the methods, or train on the data the model was made from.":
        "训练数据是模型“%1”的数据，其在拟合前已经过 %2，无法还原到这些方法之前。请保持这些方法不变并排在方法列表最前，或使用建立该模型的原始数据训练。",
    "The methods that made the model's data cannot be copied.": "无法复制生成该模型数据的方法。",
    "\"%1\" is one of the methods recorded as having made \"%2\" (%3). Deleted, the data no longer say they went through it: models built on \"%2\" afterwards take new samples without it, so samples are not treated as these data were.":
        "“%1”是记录中生成“%2”的方法之一（%3）。删除后，数据不再表明经过了该方法：此后基于“%2”建立的模型处理新样本时将不再使用它，新样本的处理方式将与这些数据不同。",
    "\"%1\" records how \"%2\" was made: %3. Deleted, the data count as taken as they are: models built on \"%2\" afterwards take new samples as they are, without these methods, so samples are not treated as these data were.":
        "“%1”记录了“%2”的生成方式：%3。删除后，数据将被视为原始数据：此后基于“%2”建立的模型将直接使用新样本，不经过这些方法，新样本的处理方式将与这些数据不同。",
    "These are the data of the model \"%1\": the model itself then treats new samples so.": "这些是模型“%1”的数据：该模型本身此后也将如此处理新样本。",
    "Delete the method from the record?": "从记录中删除该方法吗？",
    "Delete the record?": "删除该记录吗？",
    "The record of how \"%1\" was made cannot be copied.": "无法复制“%1”的生成记录。",
    "\"%1\" was made with \"%2\", which cannot be repeated on other samples: the added samples cannot be brought into its form. Add them to the data it was made from, or to a matrix of their own.":
        "“%1”由“%2”生成，该步骤无法在其他样本上重复：添加的样本无法转换为其形式。请将其添加到生成它的数据中，或添加到单独的矩阵中。",
    "The added samples cannot be treated as \"%1\" was made.": "添加的样本无法按“%1”的生成方式处理。",
    "The added samples cannot be treated as \"%1\" was made: %2": "添加的样本无法按“%1”的生成方式处理：%2",
    "The added samples, treated as \"%1\" was made, have %2 variables; the matrix has %3.":
        "按“%1”的生成方式处理后，添加的样本有 %2 个变量，而该矩阵有 %3 个。",
    "The added samples, treated as \"%1\" was made, lie on another axis than the matrix: read them onto its axis.":
        "按“%1”的生成方式处理后，添加的样本与该矩阵的坐标轴不同：请将其读取到该矩阵的坐标轴上。",
    "The validation set was not applied to %1: %2": "验证集未应用于 %1：%2",
    "The prediction set was not applied to %1: %2": "预测集未应用于 %1：%2",
})

# A sample's form: the variables data were cut to, samples matched to a
# model by GUID, wavelength or count, samples made another way.
ZH.update({
    "The samples were made with %1, the model's data with %2: apply the model to samples as imported or made the "
    "same way.":
        "样本经 %1 生成，而模型数据经 %2 生成：请将模型应用于原始导入的样本或以同样方式生成的样本。",
    "no method": "无方法",
    "The samples have no wavelength axis: they are matched to the model's variables by position.":
        "样本没有波长轴：按位置与模型的变量对应。",
    "The model's data have no wavelength axis: the samples are matched to its variables by position.":
        "模型数据没有波长轴：样本按位置与其变量对应。",
    "\"%1\": %2": "“%1”：%2",
    "The samples do not fit the slave set the transfer learned on: %1": "样本与传递所用的从机数据集不符：%1",
    "%1: there are no data to cut.": "%1：没有可截取的数据。",
    "NodeCommandColumns: the columns kept are missing": "NodeCommandColumns：缺少保留的列",
    "NodeCommandColumns: bad variable count": "NodeCommandColumns：变量数无效",
    "NodeCommandColumns: bad list of the columns kept": "NodeCommandColumns：保留列的列表无效",
    "NodeCommandColumns: bad column kept \"%1\"": "NodeCommandColumns：保留的列“%1”无效",
    "NodeCommandColumns: the variables do not match the count": "NodeCommandColumns：变量与数目不符",
    "NodeCommandColumns: the wavelengths do not match the count": "NodeCommandColumns：波长与数目不符",
    "The slave's new samples do not fit the slave set: %1": "从机的新样本与从机数据集不符：%1",
    "NodeCommandVarSel: the variables do not match the count": "NodeCommandVarSel：变量与数目不符",
    "NodeCommandVarSel: the wavelengths do not match the count": "NodeCommandVarSel：波长与数目不符",
    "the slave's variables do not match their count": "从机的变量与其数目不符",
    "%1 to %2 (%3 variables)": "%1 至 %2（%3 个变量）",
    "%1 variables": "%1 个变量",
    "Data not Matched with the Model! The samples' wavelengths run from %1, the other way round from the model's %2.":
        "数据与模型不匹配！样本的波长为 %1，与模型的 %2 方向相反。",
    "Data not Matched with the Model! The samples' wavelengths are %1, the model's %2.":
        "数据与模型不匹配！样本的波长为 %1，模型的为 %2。",
    "Data not Matched with the Model! Variable %1 of the samples lies at wavelength %2, the model's at %3.":
        "数据与模型不匹配！样本的第 %1 个变量位于波长 %2，模型的位于 %3。",
    "Data not Matched with the Model! Variable %1 is to be kept, the samples have %2 variables.":
        "数据与模型不匹配！需保留第 %1 个变量，而样本只有 %2 个变量。",
    "The variables kept cannot be cut from the samples.": "无法从样本中截取保留的变量。",
    "Variables": "变量",
})

ZH.update({
    "%1: it keeps no variable.": "%1：未保留任何变量。",
    "incomplete: its method \"%1\" does not fit its copy of the data: it keeps other variables than the data after "
    "it hold":
        "不完整：其方法“%1”与其数据副本不符：其保留的变量与其后数据中的变量不同",
})

# MATLAB files that are no MATLAB files, cut or of an unknown level-4 type;
# variables that are no numeric data; project files cut short.
ZH.update({
    "The file cannot be read as a MATLAB file: it has no header of level 5 or later, and the type code of its "
    "first level-4 variable is %1 read little-endian and %2 read big-endian; it must lie between 0 and 4052.":
        "该文件无法作为 MATLAB 文件读取：它没有 5 级或更高级别的文件头，其第一个 4 级变量的类型码按小端读取为 %1、"
        "按大端读取为 %2；类型码必须在 0 到 4052 之间。",
    "The file cannot be read as a MATLAB file: the type code of its first variable, %1, names the number format "
    "%2 (2 and 3 are VAX, 4 Cray); only IEEE numbers (0 little-endian, 1 big-endian) can be read.":
        "该文件无法作为 MATLAB 文件读取：其第一个变量的类型码 %1 指明数值格式 %2（2 和 3 为 VAX，4 为 Cray）；"
        "只能读取 IEEE 数值（0 为小端，1 为大端）。",
    "The file cannot be read as a MATLAB file: the type code of its first variable, %1, has %2 as its hundreds "
    "digit, which must be 0.":
        "该文件无法作为 MATLAB 文件读取：其第一个变量的类型码 %1 的百位为 %2，而它必须为 0。",
    "The file cannot be read as a MATLAB file: the type code of its first variable, %1, names the precision %2; "
    "known are 0 to 5.":
        "该文件无法作为 MATLAB 文件读取：其第一个变量的类型码 %1 指明精度 %2；已知的精度为 0 到 5。",
    "The file cannot be read as a MATLAB file: the type code of its first variable, %1, names the class %2; known "
    "are 0 (numeric), 1 (text) and 2 (sparse).":
        "该文件无法作为 MATLAB 文件读取：其第一个变量的类型码 %1 指明类别 %2；已知的类别为 0（数值）、1（文本）"
        "和 2（稀疏）。",
    "The file cannot be read as a MATLAB file: it ends after %L1 of the 20 bytes of its first variable's header.":
        "该文件无法作为 MATLAB 文件读取：它在其第一个变量 20 字节的头部中第 %L1 字节之后结束。",
    "The file is damaged: it ends after %L1 of the 128 bytes of a MATLAB file's header.":
        "文件已损坏：它在 MATLAB 文件 128 字节的文件头中第 %L1 字节之后结束。",
    "The file is damaged: its header ends with the bytes %1 where a MATLAB file's has the byte-order mark \"IM\" "
    "or \"MI\".":
        "文件已损坏：其文件头以字节 %1 结尾，而 MATLAB 文件头在此处应为字节序标记“IM”或“MI”。",
    "The file cannot be read: its header declares the version 0x%1; known are 0x0100 (level 5) and 0x0200 "
    "(level 7.3).":
        "无法读取该文件：其文件头声明的版本为 0x%1；已知的版本为 0x0100（5 级）和 0x0200（7.3 级）。",
    "The variable %1 holds complex values; only real numeric data can be read.":
        "变量 %1 含有复数值；只能读取实数数值数据。",
    "The variable %1 is a cell array and is not numeric data.": "变量 %1 是元胞数组，不是数值数据。",
    "The variable %1 is a structure and is not numeric data.": "变量 %1 是结构体，不是数值数据。",
    "The variable %1 is an object and is not numeric data.": "变量 %1 是对象，不是数值数据。",
    "The variable %1 is text and is not numeric data.": "变量 %1 是文本，不是数值数据。",
    "The variable %1 is a sparse matrix and is not numeric data that can be read.":
        "变量 %1 是稀疏矩阵，不是可读取的数值数据。",
    "The variable %1 is damaged: its values are stored in a type its class does not name.":
        "变量 %1 已损坏：其值的存储类型与其类别不符。",
    "The variable %1 is not numeric data (its class is %2).": "变量 %1 不是数值数据（其类别为 %2）。",
    "the file has no trailer line and is no XML project: the file is damaged or cut short":
        "文件没有结尾行，也不是 XML 项目：文件已损坏或被截断",
    "The variable %1 is listed in the file, but its values cannot be read.":
        "文件列出了变量 %1，但无法读取其数值。",
    "The name of the variable %1 cannot be read as text: it is shown by its bytes.":
        "变量 %1 的名称无法作为文本读取：按其字节显示。",
    "The variable %1 has %2 pages of %3 × %4 values: only the first page is read.":
        "变量 %1 有 %2 页 %3 × %4 的数值：只读取第一页。",
    "The file holds no variables.": "文件中没有变量。",
})

ZH.update({
    "\"%1\" is part of the model \"%3\" (%2), which cannot be kept without it: deleting it deletes the model.\nDelete the model \"%3\"?":
        "“%1”是模型“%3”的一部分（%2），模型离不开它：删除它即删除该模型。\n删除模型“%3”？",
    "\"%1\" is the copy of the data the model \"%2\" was fitted to. Sets of it leave the model as it is; a model fitted on a set (Modify Model) is a new model, which takes new samples through the methods these data went through, then the cut to the set's columns.":
        "“%1”是模型“%2”拟合所用数据的副本。它的子集不会改变该模型；在子集上拟合的模型（修改模型）是一个新模型，它让新样本先经过这些数据经过的方法，再截取到子集的列。",
    "The samples hold just the variables this cut keeps: it is not made again.":
        "样本恰好含有此截取保留的变量：不再截取。",
    "The axis is a plain count of the columns (1, 2, 3, ...), which says no more than their positions: the samples are matched to the model's variables by position.":
        "坐标轴只是列的序号（1、2、3……），与位置无异：样本按位置与模型的变量匹配。",
    "The model was made by an earlier version, which did not record how its data were made: the samples are taken as they are.":
        "该模型由早期版本建立，未记录其数据的生成方式：样本按原样使用。",
    "The samples hold just the variables %1 keeps: they are not cut again.":
        "样本恰好含有 %1 保留的变量：不再截取。",
    "there are no data to select variables from.": "没有可供选择变量的数据。",
    "incomplete: the variables of the slave set it learned on are missing":
        "不完整：缺少其学习所用从机集的变量",
    "Model: the wavelengths of its variables do not match their count.": "模型：其变量的波长与变量个数不符。",
    "\"%1\" is the copy of the data the model \"%2\" was fitted to, kept as the model saw them: it cannot be edited. Edit the data it was made from, or fit a new model on them with Modify Model.":
        "“%1”是模型“%2”拟合所用数据的副本，保持模型所见的原样：不能编辑。请编辑生成它的数据，或用“修改模型”在其上拟合新模型。",
    "variable %1": "变量 %1",
    "the model's": "模型的",
    "this step's": "此步骤的",
    "The samples' axis runs from %1, %2 from %3: the one looks like wavelengths (nm) and the other like wavenumbers (cm-1). Bring the samples onto the unit and axis of %2 first.":
        "样本的坐标轴为 %1，%2坐标轴为 %3：一个像波长（nm），另一个像波数（cm-1）。请先将样本转换到%2单位和坐标轴上。",
    "The samples' wavelengths run from %1, the other way round from %2 %3.":
        "样本的波长为 %1，与%2 %3 方向相反。",
    "The samples' wavelengths are %1, %2 %3.": "样本的波长为 %1，%2为 %3。",
    "The samples' wavelengths are %1, %2 %3: variable %4 lies at %5, %2 at %6 (%7 apart, beyond the rounding of stored wavelengths). They were measured on another axis: interpolate them onto %2 axis, or transfer the model to their instrument.":
        "样本的波长为 %1，%2为 %3：第 %4 个变量位于 %5，%2位于 %6（相差 %7，超出所存波长的舍入）。它们是在另一坐标轴上测得的：请将其插值到%2坐标轴上，或将模型传递到其仪器。",
    "Data not Matched with the Model! %1": "数据与模型不匹配！%1",
    "The data have %1 variables, this step was made on %2.": "数据有 %1 个变量，此步骤基于 %2 个变量。",
    "Variable %1 is to be kept of %2.": "要保留 %2 个变量中的第 %1 个。",
    "variable %1, at wavelength %2": "第 %1 个变量，波长 %2",
    "Data not Matched with the Model! The samples hold other variables of the project than the model takes: %1 of the model's %2 are not among their %3 (the first: %4).":
        "数据与模型不匹配！样本含有的是项目中模型所用变量以外的变量：模型的 %2 中有 %1 个不在样本的 %3 中（第一个：%4）。",
    "The data hold other variables of the project than this step was made on: %1 of its %2 are not among their %3 (the first: %4).":
        "数据含有的是项目中此步骤所基于变量以外的变量：其 %2 中有 %1 个不在数据的 %3 中（第一个：%4）。",
})

# Fits that stop at their iteration limit, nu-SVR refused where libsvm cannot
# resolve C or fits worse than the median of y.
ZH.update({
    "K-means stopped at its maximum number of iterations (%1) before the clusters settled: samples still changed "
    "clusters on the last pass. A larger maximum lets it finish.":
        "K-means 在聚类稳定之前已达到最大迭代次数（%1）：最后一轮仍有样本改变所属的类。增大最大迭代次数即可使其完成。",
    "nu-SVR cannot fit y with C = %1: its coefficients, which sum to C nu times the number of samples, are held only "
    "to about C nu 2^-53 each, which moves its predictions by more than the whole range of y. Choose a smaller C.":
        "nu-SVR 无法在 C = %1 时拟合 y：其系数之和为 C 乘以 nu 再乘以样本数，每个系数只能精确到约 C nu 2^-53，"
        "由此引起的预测值变化超过了 y 的整个范围。请选择较小的 C。",
    "The SVR model fits its calibration samples worse than the median of y alone: in the loss it minimises, its "
    "residuals cost %1 times the median's, and its optimum costs no more than the median's.":
        "该 SVR 模型对其校正集样本的拟合比仅用 y 的中位数还差：按其所最小化的损失计，其残差的损失是中位数的 %1 倍，"
        "而其最优解的损失不会超过中位数的损失。",
    "The SVR model fits its calibration samples worse than the median of y alone, in the loss it minimises, and its "
    "optimum fits them no worse.":
        "按其所最小化的损失计，该 SVR 模型对其校正集样本的拟合比仅用 y 的中位数还差，而其最优解的拟合不会更差。",
    "libsvm stopped at its iteration limit, its solution at C = %1 lost to rounding or unfinished; choose a smaller "
    "C.":
        "libsvm 已在达到迭代上限时停止，其在 C = %1 时的解因舍入而失真或尚未完成；请选择较小的 C。",
    "libsvm's solution at C = %1 is lost to rounding; choose a smaller C.":
        "libsvm 在 C = %1 时的解因舍入而失真；请选择较小的 C。",
    "the model of all calibration samples": "全部校正样本的模型",
    "Stopped at the iteration limit:": "在迭代上限处停止：",
    "Cross-validation segment %1": "交叉验证第 %1 段",
    "Iterations %1": "迭代次数 %1",
    "cross-validation segment %1": "交叉验证第 %1 段",
    "cross-validation segments %1": "交叉验证第 %1 段",
    "%1 and %2": "%1 和 %2",
    "libsvm stopped at its iteration limit before its stopping tolerance was met, in %1: such a model is where the "
    "solver stopped, not its optimum. A smaller C or a larger tolerance lets it finish.":
        "libsvm 在 %1 中于满足停止容差之前达到迭代上限而停止：这样的模型只是求解器停下时的结果，而非其最优解。"
        "较小的 C 或较大的容差可使其完成。",
    "%1 (log10 C (or nu) %2, log10 gamma %3, cross-validation segment %4)":
        "%1（log10 C（或 nu）%2，log10 gamma %3，交叉验证第 %4 段）",
    "%1 %2 and gamma %3": "%1 %2 与 gamma %3",
    "libsvm stopped at its iteration limit before its stopping tolerance was met, at %1 of the %2 grid points (%3): "
    "their scores are those of models where the solver stopped, not of its optimum. A smaller C or a larger "
    "tolerance lets it finish.":
        "libsvm 在 %2 个网格点中的 %1 个（%3）于满足停止容差之前达到迭代上限而停止：这些网格点的得分来自求解器"
        "停下时的模型，而非其最优解。较小的 C 或较大的容差可使其完成。",
    "libsvm stopped at its iteration limit in %1 of the cross-validation trainings of this grid point: its score is "
    "that of models where the solver stopped, not of its optimum.":
        "在此网格点的交叉验证训练中，libsvm 有 %1 次达到迭代上限而停止：其得分来自求解器停下时的模型，而非其最优解。",
})

# Validation and prediction sets checked when they are chosen; a set the
# run cannot apply is left out and the model made.
ZH.update({
    "The samples do not fit the slave set: %1": "样本与从机数据集不符：%1",
    "The samples could not be applied.": "无法应用这些样本。",
    "The slave set is another instrument's: only how it was made is checked; the transfer maps its variables.":
        "从机数据集来自另一台仪器：仅核对其生成方式；其变量由模型传递映射。",
})
ZH.update({
    "the slave set's": "从机集的",
    "The samples have %1 variables, the slave set %2.": "样本有 %1 个变量，从机集有 %2 个。",
    "The samples hold other variables of the project than the slave set: %1 of its %2 are not among their %3 (the first: %4).":
        "样本含有的是项目中从机集以外的变量：其 %2 中有 %1 个不在样本的 %3 中（第一个：%4）。",
})
