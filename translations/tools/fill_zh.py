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
