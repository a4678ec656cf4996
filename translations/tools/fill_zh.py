#!/usr/bin/python3
"""Fills the Chinese translation file of the program's texts from the table
below (our own translations). Run after lupdate:
    lupdate -locations none app project workflow libs/ribbon -ts translations/orvaneqt_zh.ts translations/orvaneqt_en.ts
    /usr/bin/python3 translations/tools/fill_zh.py translations/orvaneqt_zh.ts
Texts missing from the table stay unfinished and show in English."""
import sys
import xml.etree.ElementTree as ET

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
    "File Saved in Failure.": "文件保存失败。", "File Type": "文件类型", "Font": "字体", "Help": "帮助",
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
}

path = sys.argv[1]
tree = ET.parse(path)
for message in tree.iter("message"):
    source = message.find("source").text or ""
    translation = message.find("translation")
    if source in ZH:
        translation.text = ZH[source]
        translation.attrib.pop("type", None)
tree.write(path, encoding="utf-8", xml_declaration=True)
