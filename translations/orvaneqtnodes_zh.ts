<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KVB::Gfun</name>
    <message>
        <source>Unknown cross-validation kind %1.</source>
        <translation>未知的交叉验证方式 %1。</translation>
    </message>
    <message>
        <source>A cross-validation needs at least two segments.</source>
        <translation>交叉验证至少需要两个分组。</translation>
    </message>
    <message>
        <source>A cross-validation in %1 segments needs at least %1 samples; there are %2.</source>
        <translation>分为 %1 组的交叉验证至少需要 %1 个样本；现有 %2 个。</translation>
    </message>
    <message>
        <source>The cross-validation starts at sample %1; there are %2 samples.</source>
        <translation>交叉验证从第 %1 个样本开始；但只有 %2 个样本。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::MsgCollector</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::MsgTableViewModel</name>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeBatchTreatment</name>
    <message>
        <source>The batch holds no workflow step to search.</source>
        <translation>批处理中没有可搜索的工作流步骤。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeBatchTreatment4NewSample</name>
    <message>
        <source>No transferred model to apply.</source>
        <translation>没有可应用的传递模型。</translation>
    </message>
    <message>
        <source>The transferred model holds no model.</source>
        <translation>传递模型中没有模型。</translation>
    </message>
    <message>
        <source>Applying the model failed: %1</source>
        <translation>应用模型失败：%1</translation>
    </message>
    <message>
        <source>Applying the model failed.</source>
        <translation>应用模型失败。</translation>
    </message>
    <message>
        <source>No model to apply.</source>
        <translation>没有可应用的模型。</translation>
    </message>
    <message>
        <source>There are no samples to apply the model to.</source>
        <translation>没有可应用模型的样本。</translation>
    </message>
    <message>
        <source>Applying a model of this kind (type 0x%1) to new samples is not available.</source>
        <translation>此类模型（类型 0x%1）尚不能应用于新样本。</translation>
    </message>
    <message>
        <source>The samples cannot be copied.</source>
        <translation>无法复制样本。</translation>
    </message>
    <message>
        <source>Data not Matched with the Model! The slave spectra do not have the transfer&apos;s variables.</source>
        <translation>数据与模型不匹配！从机光谱的变量与传递不一致。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be applied to new samples.</source>
        <translation>“%1”不能应用于新样本。</translation>
    </message>
    <message>
        <source>The variables of &quot;%1&quot; cannot be selected.</source>
        <translation>无法选择“%1”的变量。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a method that can run here.</source>
        <translation>“%1”不是可在此运行的方法。</translation>
    </message>
    <message>
        <source>Data not Matched with the Model! The samples have %1 variables, the model %2.</source>
        <translation>数据与模型不匹配！样本有 %1 个变量，模型有 %2 个。</translation>
    </message>
    <message>
        <source>The samples hold values that are NaN or infinite.</source>
        <translation>样本中含有 NaN 或无穷大的值。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommand</name>
    <message>
        <source>%1: this entry is a group of methods, not a method.</source>
        <translation>%1：此项是一组方法，而不是一个方法。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModel</name>
    <message>
        <source>Modeling</source>
        <translation>建模</translation>
    </message>
    <message>
        <source>Y is missing for %1 samples: %2 and %3 more. Enter their Y values or leave them out of the model.</source>
        <translation>%1 个样本缺少 Y：%2 等（另有 %3 个）。请输入它们的 Y 值，或将它们排除在模型之外。</translation>
    </message>
    <message>
        <source>Y is missing for 1 sample: %1. Enter its Y value or leave it out of the model.</source>
        <translation>1 个样本缺少 Y：%1。请输入其 Y 值，或将其排除在模型之外。</translation>
    </message>
    <message>
        <source>Y is missing for %1 samples: %2. Enter their Y values or leave them out of the model.</source>
        <translation>%1 个样本缺少 Y：%2。请输入它们的 Y 值，或将它们排除在模型之外。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelTransferBase</name>
    <message>
        <source>No Matching of Datasets for Training and Validation.</source>
        <translation>训练集与验证集的数据不匹配。</translation>
    </message>
    <message>
        <source>Validation Set has not Y :</source>
        <translation>验证集中没有 Y：</translation>
    </message>
    <message>
        <source>No Matching of Datasets for Training and Prediction.</source>
        <translation>训练集与预测集的数据不匹配。</translation>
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
        <source>No Matching of Datasets for Master and Slave.</source>
        <translation>主机与从机的数据不匹配。</translation>
    </message>
    <message>
        <source>%1 runs as a model transfer with master and slave spectra.</source>
        <translation>%1 作为模型传递运行，需要主机和从机光谱。</translation>
    </message>
    <message>
        <source>Data not Matched with the Model! The samples have %1 variables, the model %2.</source>
        <translation>数据与模型不匹配！样本有 %1 个变量，模型有 %2 个。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelTransfer_CCA</name>
    <message>
        <source>CCA Model Transfer</source>
        <translation>CCA 模型传递</translation>
    </message>
    <message>
        <source>CCA Transferred Model</source>
        <translation>CCA 传递模型</translation>
    </message>
    <message>
        <source>The model cannot be copied.</source>
        <translation>无法复制模型。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelTransfer_PDS</name>
    <message>
        <source>PDS Model Transfer</source>
        <translation>PDS 模型传递</translation>
    </message>
    <message>
        <source>PDS Transferred Model</source>
        <translation>PDS 传递模型</translation>
    </message>
    <message>
        <source>The model cannot be copied.</source>
        <translation>无法复制模型。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelTransfer_SB</name>
    <message>
        <source>SB Model Transfer</source>
        <translation>SB 模型传递</translation>
    </message>
    <message>
        <source>No Matching of Datasets for Master and Slave.</source>
        <translation>主机与从机的数据不匹配。</translation>
    </message>
    <message>
        <source>SB Transferred Model</source>
        <translation>SB 传递模型</translation>
    </message>
    <message>
        <source>The model cannot be copied.</source>
        <translation>无法复制模型。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelUpdate_TR</name>
    <message>
        <source>TR Model Update</source>
        <translation>TR 模型更新</translation>
    </message>
    <message>
        <source>Only models fitted with their own method and data can be updated.</source>
        <translation>只有带有自身方法和数据的模型才能更新。</translation>
    </message>
    <message>
        <source>A model without y cannot be updated.</source>
        <translation>没有 y 的模型不能更新。</translation>
    </message>
    <message>
        <source>No Matching of Datasets for Master and Slave.</source>
        <translation>主机与从机的数据不匹配。</translation>
    </message>
    <message>
        <source>No Matching of Datasets for Slave and Model.</source>
        <translation>从机数据与模型不匹配。</translation>
    </message>
    <message>
        <source>Updated Calibration Set</source>
        <translation>更新的校正集</translation>
    </message>
    <message>
        <source>The updated calibration set cannot be made.</source>
        <translation>无法生成更新的校正集。</translation>
    </message>
    <message>
        <source>The model&apos;s method cannot be copied.</source>
        <translation>无法复制模型的方法。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreat</name>
    <message>
        <source>Pretreatment</source>
        <translation>预处理</translation>
    </message>
    <message>
        <source>%1: no data matrix given.</source>
        <translation>%1：没有给出数据矩阵。</translation>
    </message>
    <message>
        <source>%1: the data matrix &quot;%2&quot; holds no values.</source>
        <translation>%1：数据矩阵“%2”中没有数值。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Calculation failed.</source>
        <translation>计算失败。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: not enough memory for the computation.</source>
        <translation>%1：内存不足，无法计算。</translation>
    </message>
    <message>
        <source>%1: calculation failed.</source>
        <translation>%1：计算失败。</translation>
    </message>
    <message>
        <source>this entry is a group of methods, not a method.</source>
        <translation>此项是一组方法，而不是一个方法。</translation>
    </message>
    <message>
        <source>the result does not have the shape of the data.</source>
        <translation>结果的形状与数据不一致。</translation>
    </message>
    <message>
        <source>the result could not be stored in the matrix.</source>
        <translation>无法将结果存入矩阵。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatAliment</name>
    <message>
        <source>Alignment</source>
        <translation>对齐</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatAlimentCOW</name>
    <message>
        <source>COW Alignment</source>
        <translation>COW 对齐</translation>
    </message>
    <message>
        <source>The option list holds more than 16 entries.</source>
        <translation>选项列表超过 16 项。</translation>
    </message>
    <message>
        <source>An option lies above 1000000.</source>
        <translation>有选项大于 1000000。</translation>
    </message>
    <message>
        <source>The correlation power (option 2) must lie in [1, 4].</source>
        <translation>相关系数的幂（选项 2）必须在 [1, 4] 内。</translation>
    </message>
    <message>
        <source>the reference sample %1 does not exist: the data hold %2 samples.</source>
        <translation>参考样本 %1 不存在：数据只有 %2 个样本。</translation>
    </message>
    <message>
        <source>the stored reference spectrum has %1 values; the data have %2 variables.</source>
        <translation>保存的参考光谱有 %1 个值；数据有 %2 个变量。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatAlimentManual</name>
    <message>
        <source>Manual Alignment</source>
        <translation>手动对齐</translation>
    </message>
    <message>
        <source>this method is a manual operation and runs only from its own dialog.</source>
        <translation>此方法是手动操作，只能在其自身的对话框中运行。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatBaseLineRemove</name>
    <message>
        <source>Baseline Removal</source>
        <translation>基线校正</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatBaseLineRemoveAirPLS</name>
    <message>
        <source>airPLS</source>
        <translation>airPLS</translation>
    </message>
    <message>
        <source>Lambda must lie in (0, 1e12].</source>
        <translation>Lambda 必须在 (0, 1e12] 内。</translation>
    </message>
    <message>
        <source>WEP must lie in [0, 0.5).</source>
        <translation>WEP 必须在 [0, 0.5) 内。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatBaseLineRemoveManual</name>
    <message>
        <source>Manual Baseline Correction</source>
        <translation>手动基线校正</translation>
    </message>
    <message>
        <source>this method is a manual operation and runs only from its own dialog.</source>
        <translation>此方法是手动操作，只能在其自身的对话框中运行。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatBaseLineRemoveOffset</name>
    <message>
        <source>Offset Removal</source>
        <translation>偏移扣除</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculate</name>
    <message>
        <source>Calculation</source>
        <translation>计算</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateAbs</name>
    <message>
        <source>Abs</source>
        <translation>绝对值</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateCeil</name>
    <message>
        <source>Ceil</source>
        <translation>向上取整</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateExp</name>
    <message>
        <source>Exp</source>
        <translation>指数</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateExp10</name>
    <message>
        <source>Exp10</source>
        <translation>10 的幂</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateExp2</name>
    <message>
        <source>Exp2</source>
        <translation>2 的幂</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateFloor</name>
    <message>
        <source>Floor</source>
        <translation>向下取整</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateLog</name>
    <message>
        <source>Log</source>
        <translation>自然对数</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateLog10</name>
    <message>
        <source>Log10</source>
        <translation>常用对数</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateLog2</name>
    <message>
        <source>Log2</source>
        <translation>以 2 为底的对数</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculatePow</name>
    <message>
        <source>Pow</source>
        <translation>幂</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateRound</name>
    <message>
        <source>Round</source>
        <translation>四舍五入</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateSign</name>
    <message>
        <source>Sign</source>
        <translation>符号</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateSqrt</name>
    <message>
        <source>Sqrt</source>
        <translation>平方根</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCalculateSquare</name>
    <message>
        <source>Square</source>
        <translation>平方</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatCenterScale</name>
    <message>
        <source>Center and Scale</source>
        <translation>中心化与标准化</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatDeTrending</name>
    <message>
        <source>DeTrending</source>
        <translation>去趋势</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatDerivative</name>
    <message>
        <source>Derivative</source>
        <translation>导数</translation>
    </message>
    <message>
        <source>the derivative does not fit the data&apos;s columns.</source>
        <translation>导数与数据的列数不符。</translation>
    </message>
    <message>
        <source>the result could not be stored in the matrix.</source>
        <translation>无法将结果存入矩阵。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatDerivativeDiff</name>
    <message>
        <source>Difference Derivative</source>
        <translation>差分求导</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatDerivativeGap</name>
    <message>
        <source>Gap Derivative</source>
        <translation>间隔求导</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatDerivativeGapSeg</name>
    <message>
        <source>Gap-Segment Derivative</source>
        <translation>间隔-分段求导</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatDerivativeSG</name>
    <message>
        <source>Savitzky-Golay Derivative</source>
        <translation>Savitzky-Golay 求导</translation>
    </message>
    <message>
        <source>The polynomial order must lie in [1, %1] (left + right window - 1).</source>
        <translation>多项式阶数必须在 [1, %1] 内（左窗口 + 右窗口 - 1）。</translation>
    </message>
    <message>
        <source>The derivative order must lie in [1, %1] (the polynomial order).</source>
        <translation>导数阶数必须在 [1, %1] 内（多项式阶数）。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatInterpolate</name>
    <message>
        <source>Interpolation</source>
        <translation>插值</translation>
    </message>
    <message>
        <source>The axis name is too long.</source>
        <translation>坐标轴名称太长。</translation>
    </message>
    <message>
        <source>The end point must be greater than the starting point.</source>
        <translation>终点必须大于起点。</translation>
    </message>
    <message>
        <source>the data have no X axis.</source>
        <translation>数据没有 X 轴。</translation>
    </message>
    <message>
        <source>the data have no X axis &quot;%1&quot;.</source>
        <translation>数据没有 X 轴“%1”。</translation>
    </message>
    <message>
        <source>the result could not be stored in the matrix.</source>
        <translation>无法将结果存入矩阵。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatMSC</name>
    <message>
        <source>MSC</source>
        <translation>MSC</translation>
    </message>
    <message>
        <source>the stored reference spectrum is not valid.</source>
        <translation>保存的参考光谱无效。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatNoise</name>
    <message>
        <source>Noise</source>
        <translation>噪声</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatNormalize</name>
    <message>
        <source>Normalization</source>
        <translation>归一化</translation>
    </message>
    <message>
        <source>the peak index %1 does not exist: the data hold %2 variables.</source>
        <translation>峰位序号 %1 不存在：数据只有 %2 个变量。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatNormalizeAreaNorm</name>
    <message>
        <source>Area Normalization</source>
        <translation>面积归一化</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatNormalizeMaxNorm</name>
    <message>
        <source>Maximum Normalization</source>
        <translation>最大值归一化</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatNormalizeMeanNorm</name>
    <message>
        <source>Mean Normalization</source>
        <translation>均值归一化</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatNormalizePeakNorm</name>
    <message>
        <source>Peak Normalization</source>
        <translation>峰值归一化</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatNormalizeRangeNorm</name>
    <message>
        <source>Range Normalization</source>
        <translation>极差归一化</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatNormalizeUnitVector</name>
    <message>
        <source>Unit Vector Normalization</source>
        <translation>单位向量归一化</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatOSC</name>
    <message>
        <source>OSC</source>
        <translation>OSC</translation>
    </message>
    <message>
        <source>no dependent variable y chosen.</source>
        <translation>未选择因变量 y。</translation>
    </message>
    <message>
        <source>the data hold no dependent variable &quot;%1&quot;.</source>
        <translation>数据中没有因变量“%1”。</translation>
    </message>
    <message>
        <source>row %1 of the dependent variable &quot;%2&quot; is %3; only finite values can be processed.</source>
        <translation>因变量“%2”的第 %1 行为 %3；只能处理有限数值。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatQuantileNorm</name>
    <message>
        <source>Quantile Normalization</source>
        <translation>分位数归一化</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatReduceAverage</name>
    <message>
        <source>Reduce Average</source>
        <translation>降维平均</translation>
    </message>
    <message>
        <source>the result could not be stored in the matrix.</source>
        <translation>无法将结果存入矩阵。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatSNV</name>
    <message>
        <source>SNV</source>
        <translation>SNV</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatSmoothing</name>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatSmoothingGaussiaFilter</name>
    <message>
        <source>Gaussian Filter</source>
        <translation>高斯滤波</translation>
    </message>
    <message>
        <source>The standard deviation must lie in (0, 10000000].</source>
        <translation>标准差必须在 (0, 10000000] 内。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatSmoothingMedianFilter</name>
    <message>
        <source>Median Filter</source>
        <translation>中值滤波</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatSmoothingMoveAverage</name>
    <message>
        <source>Moving Average</source>
        <translation>移动平均</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatSmoothingPLS</name>
    <message>
        <source>PLS Smoothing</source>
        <translation>PLS 平滑</translation>
    </message>
    <message>
        <source>Lambda must lie in (0, 1e12].</source>
        <translation>Lambda 必须在 (0, 1e12] 内。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatSmoothingSG</name>
    <message>
        <source>Savitzky-Golay Smoothing</source>
        <translation>Savitzky-Golay 平滑</translation>
    </message>
    <message>
        <source>The polynomial order must lie in [1, %1] (left + right window - 1).</source>
        <translation>多项式阶数必须在 [1, %1] 内（左窗口 + 右窗口 - 1）。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandPretreatTranspose</name>
    <message>
        <source>Transpose</source>
        <translation>转置</translation>
    </message>
    <message>
        <source>the result could not be stored in the matrix.</source>
        <translation>无法将结果存入矩阵。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSel</name>
    <message>
        <source>Variable Selection</source>
        <translation>变量选择</translation>
    </message>
    <message>
        <source>%1: this entry is a group of methods, not a method.</source>
        <translation>%1：此项是一组方法，而不是一个方法。</translation>
    </message>
    <message>
        <source>forced-in variables %1</source>
        <translation>强制包含的变量 %1</translation>
    </message>
    <message>
        <source>forced-out variables %1</source>
        <translation>强制排除的变量 %1</translation>
    </message>
    <message>
        <source>%1: the data have %2 variables; %3 were dropped.</source>
        <translation>%1：数据有 %2 个变量；已舍弃 %3。</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>this variable selection method has no computation.</source>
        <translation>该变量选择方法没有计算。</translation>
    </message>
    <message>
        <source>at least two samples are needed, the data have %1.</source>
        <translation>至少需要两个样本，数据只有 %1 个。</translation>
    </message>
    <message>
        <source>the data have no variables.</source>
        <translation>数据没有变量。</translation>
    </message>
    <message>
        <source>the data hold values that are not finite.</source>
        <translation>数据中含有非有限值。</translation>
    </message>
    <message>
        <source>the data have no dependent variable y &quot;%1&quot;.</source>
        <translation>数据中没有因变量 y “%1”。</translation>
    </message>
    <message>
        <source>the method needs a dependent variable y.</source>
        <translation>该方法需要因变量 y。</translation>
    </message>
    <message>
        <source>the method takes %1 dependent variable y, %2 were given.</source>
        <translation>该方法接受 %1 个因变量 y，给出了 %2 个。</translation>
    </message>
    <message>
        <source>the custom cross-validation has no segment vector.</source>
        <translation>自定义交叉验证没有分组向量。</translation>
    </message>
    <message>
        <source>the custom segment vector has %1 entries for %2 samples.</source>
        <translation>自定义分组向量有 %1 项，而样本有 %2 个。</translation>
    </message>
    <message>
        <source>the cross-validation division does not fit the %1 samples.</source>
        <translation>交叉验证的分组与 %1 个样本不符。</translation>
    </message>
    <message>
        <source>the cross-validation needs at least two segments.</source>
        <translation>交叉验证至少需要两个分组。</translation>
    </message>
    <message>
        <source>cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>the calculation failed.</source>
        <translation>计算失败。</translation>
    </message>
    <message>
        <source>%1: there are no data to select variables from.</source>
        <translation>%1：没有可供选择变量的数据。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: not enough memory for the computation.</source>
        <translation>%1：内存不足，无法计算。</translation>
    </message>
    <message>
        <source>%1: calculation failed.</source>
        <translation>%1：计算失败。</translation>
    </message>
    <message>
        <source>the data have %1 variables, the selection was made on %2.</source>
        <translation>数据有 %1 个变量，而选择是在 %2 个变量上做的。</translation>
    </message>
    <message>
        <source>no variable is selected.</source>
        <translation>没有选中任何变量。</translation>
    </message>
    <message>
        <source>the selection names variable %1 of %2.</source>
        <translation>选择中包含第 %1 个变量（共 %2 个）。</translation>
    </message>
    <message>
        <source>the selected columns could not be kept.</source>
        <translation>无法保留所选的列。</translation>
    </message>
    <message>
        <source>%1 latent variables were asked for; %2 samples and %3 variables allow at most %4.</source>
        <translation>要求 %1 个潜变量；%2 个样本和 %3 个变量最多允许 %4 个。</translation>
    </message>
    <message>
        <source>%1 latent variables were asked for; calibration sets of %2 samples and %3 variables allow at most %4.</source>
        <translation>要求 %1 个潜变量；%2 个样本和 %3 个变量的校正集最多允许 %4 个。</translation>
    </message>
    <message>
        <source>the walk starts from %1 variables, the data have %2.</source>
        <translation>搜索从 %1 个变量开始，而数据只有 %2 个。</translation>
    </message>
    <message>
        <source>at least two runs are needed.</source>
        <translation>至少需要运行两次。</translation>
    </message>
    <message>
        <source>each run takes %1 variables; the %2 variables of the data allow 1 to %3.</source>
        <translation>每次运行取 %1 个变量；数据的 %2 个变量允许 1 到 %3 个。</translation>
    </message>
    <message>
        <source>%1: no variable is selected.</source>
        <translation>%1：没有选中任何变量。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelCarsPLS</name>
    <message>
        <source>CARS-PLS</source>
        <translation>CARS-PLS</translation>
    </message>
    <message>
        <source>CARS needs at least two variables.</source>
        <translation>CARS 至少需要两个变量。</translation>
    </message>
    <message>
        <source>at least two sampling runs are needed.</source>
        <translation>至少需要两次采样运行。</translation>
    </message>
    <message>
        <source>the sampling ratio %1 leaves %2 of the %3 samples in each run, fewer than the %4 latent variables + 1.</source>
        <translation>采样比例 %1 使每次运行只保留 %3 个样本中的 %2 个，少于 %4 个潜变量加 1。</translation>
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
    <name>KVB::Interfaces::NodeCommandVarSelMCUVE</name>
    <message>
        <source>MC-UVE Methods</source>
        <translation>MC-UVE 方法</translation>
    </message>
    <message>
        <source>each run takes %1 of the %2 samples (ratio %3), too few for %4 latent variables.</source>
        <translation>每次运行取 %2 个样本中的 %1 个（比例 %3），不足以建立 %4 个潜变量。</translation>
    </message>
    <message>
        <source>at least two runs are needed.</source>
        <translation>至少需要运行两次。</translation>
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
    <message>
        <source>the window size must be odd and at least 7, not %1.</source>
        <translation>窗口大小必须为奇数且至少为 7，而不是 %1。</translation>
    </message>
    <message>
        <source>the window of %1 variables is larger than the %2 variables of the data.</source>
        <translation>%1 个变量的窗口大于数据的 %2 个变量。</translation>
    </message>
    <message>
        <source>at least one latent variable is needed.</source>
        <translation>至少需要一个潜变量。</translation>
    </message>
    <message>
        <source>y &quot;%1&quot;: %2</source>
        <translation>y “%1”：%2</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelMWPLS2</name>
    <message>
        <source>Moving Window PLS2</source>
        <translation>移动窗口 PLS2</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelMWPLS2DA</name>
    <message>
        <source>Moving Window PLS2-DA</source>
        <translation>移动窗口 PLS2-DA</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelMWPLSDA</name>
    <message>
        <source>Moving Window PLS-DA</source>
        <translation>移动窗口 PLS-DA</translation>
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
    <name>KVB::Interfaces::NodeCommandVarSelOPLSDAUVE</name>
    <message>
        <source>UVE-OPLS-DA</source>
        <translation>UVE-OPLS-DA</translation>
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
    <name>KVB::Interfaces::NodeCommandVarSelOPLSUVE</name>
    <message>
        <source>UVE-OPLS</source>
        <translation>UVE-OPLS</translation>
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
    <name>KVB::Interfaces::NodeCommandVarSelPCRUVE</name>
    <message>
        <source>UVE-PCR</source>
        <translation>UVE-PCR</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelPLS2DAUVE</name>
    <message>
        <source>UVE-PLS2-DA</source>
        <translation>UVE-PLS2-DA</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelPLS2UVE</name>
    <message>
        <source>UVE-PLS2</source>
        <translation>UVE-PLS2</translation>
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
    <name>KVB::Interfaces::NodeCommandVarSelPLSDAUVE</name>
    <message>
        <source>UVE-PLS-DA</source>
        <translation>UVE-PLS-DA</translation>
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
    <name>KVB::Interfaces::NodeCommandVarSelPLSUVE</name>
    <message>
        <source>UVE-PLS</source>
        <translation>UVE-PLS</translation>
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
    <name>KVB::Interfaces::NodeCommandVarSelSR</name>
    <message>
        <source>Selectivity Ratio Methods</source>
        <translation>选择性比率方法</translation>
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
    <message>
        <source>at least three samples are needed, the data have %1.</source>
        <translation>至少需要三个样本，数据只有 %1 个。</translation>
    </message>
    <message>
        <source>the threshold is the significance level of the F test and must lie between 0.01 and 0.99, not %1.</source>
        <translation>阈值是 F 检验的显著性水平，必须在 0.01 到 0.99 之间，而不是 %1。</translation>
    </message>
    <message>
        <source>no variable enters the regression at the significance level %1.</source>
        <translation>在显著性水平 %1 下没有变量进入回归。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandVarSelUVE</name>
    <message>
        <source>UVE Methods</source>
        <translation>UVE 方法</translation>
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
    <name>KVB::Interfaces::NodeCommandVarSelVIP</name>
    <message>
        <source>VIP Methods</source>
        <translation>VIP 方法</translation>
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
    <name>KVB::Interfaces::NodeVarSelPlotBase</name>
    <message>
        <source>Variable Selection Result</source>
        <translation>变量选择结果</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::Pattern_NodeBase</name>
    <message>
        <source>This step has no search.</source>
        <translation>此步骤没有搜索。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::Pattern_Pretreat</name>
    <message>
        <source>The project has no model kind to judge pretreatments by.</source>
        <translation>项目没有用于评判预处理的模型类型。</translation>
    </message>
    <message>
        <source>A PCA model has no y to judge pretreatments by.</source>
        <translation>PCA 模型没有 y，无法据此评判预处理。</translation>
    </message>
    <message>
        <source>The project has no model command.</source>
        <translation>项目中没有建模命令。</translation>
    </message>
    <message>
        <source>The calibration set of the sample partition was not found.</source>
        <translation>未找到样本划分的校正集。</translation>
    </message>
    <message>
        <source>Choose the methods to recommend among.</source>
        <translation>请选择参与推荐的方法。</translation>
    </message>
    <message>
        <source>Choose at most %1 methods to recommend among.</source>
        <translation>最多选择 %1 种方法进行推荐。</translation>
    </message>
    <message>
        <source>Recommended: %1 (cross-validated error %2)</source>
        <translation>推荐结果：%1（交叉验证误差 %2）</translation>
    </message>
    <message>
        <source>The chain holds no method to optimize.</source>
        <translation>方法链中没有可优化的方法。</translation>
    </message>
    <message>
        <source>A method of the chain could not be copied.</source>
        <translation>无法复制方法链中的方法。</translation>
    </message>
    <message>
        <source>The methods refuse these parameters.</source>
        <translation>方法不接受这些参数。</translation>
    </message>
    <message>
        <source>Optimized: %1 (cross-validated error %2)</source>
        <translation>已优化：%1（交叉验证误差 %2）</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::Pattern_VariableSelection</name>
    <message>
        <source>Choose a variable-selection method first.</source>
        <translation>请先选择变量选择方法。</translation>
    </message>
    <message>
        <source>A project without y has no prediction error to judge the selection by.</source>
        <translation>没有 y 的项目没有可用于评价变量选择的预测误差。</translation>
    </message>
    <message>
        <source>The project has no model command.</source>
        <translation>项目中没有建模命令。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no parameters to optimize.</source>
        <translation>“%1”没有可优化的参数。</translation>
    </message>
    <message>
        <source>The method could not be copied.</source>
        <translation>无法复制该方法。</translation>
    </message>
    <message>
        <source>The method refuses these parameters.</source>
        <translation>该方法不接受这些参数。</translation>
    </message>
    <message>
        <source>The data could not be copied.</source>
        <translation>无法复制数据。</translation>
    </message>
    <message>
        <source>The best parameters could not be applied.</source>
        <translation>无法应用最佳参数。</translation>
    </message>
    <message>
        <source>Optimized: %1 (cross-validated error %2)</source>
        <translation>已优化：%1（交叉验证误差 %2）</translation>
    </message>
</context>
<context>
    <name>KVB::ModelStats</name>
    <message>
        <source>Values too large or too small to compute.</source>
        <translation>数值过大或过小，无法计算。</translation>
    </message>
</context>
<context>
    <name>KVB::OPLS</name>
    <message>
        <source>Too few samples: %1 components need at least %2 samples, there are %3.</source>
        <translation>样本太少：%1 个成分至少需要 %2 个样本，现有 %3 个。</translation>
    </message>
</context>
<context>
    <name>KVB::Result</name>
    <message>
        <source>The computation was cancelled.</source>
        <translation>计算已取消。</translation>
    </message>
    <message>
        <source>The computation could not be completed with these data and settings.</source>
        <translation>无法用这些数据和设置完成计算。</translation>
    </message>
</context>
<context>
    <name>NodeText</name>
    <message>
        <source>AUC Validation</source>
        <translation>AUC 验证</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>准确率 (%)</translation>
    </message>
    <message>
        <source>Available Methods</source>
        <translation>可用方法</translation>
    </message>
    <message>
        <source>Batches</source>
        <translation>批处理</translation>
    </message>
    <message>
        <source>Beta Coefficients</source>
        <translation>回归系数</translation>
    </message>
    <message>
        <source>BiPlot</source>
        <translation>双标图</translation>
    </message>
    <message>
        <source>Biplot</source>
        <translation>双标图</translation>
    </message>
    <message>
        <source>CSets</source>
        <translation>列集</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Calibration Set</source>
        <translation>校正集</translation>
    </message>
    <message>
        <source>Centroids</source>
        <translation>质心</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>类 %1</translation>
    </message>
    <message>
        <source>Class Distances</source>
        <translation>类别距离</translation>
    </message>
    <message>
        <source>Class Models</source>
        <translation>类别模型</translation>
    </message>
    <message>
        <source>Class Predicted</source>
        <translation>类别预测</translation>
    </message>
    <message>
        <source>Class Predicted Calibration</source>
        <translation>类别校正预测</translation>
    </message>
    <message>
        <source>Class Predicted Validation</source>
        <translation>类别验证预测</translation>
    </message>
    <message>
        <source>Cluster %1</source>
        <translation>簇 %1</translation>
    </message>
    <message>
        <source>Cluster Sizes</source>
        <translation>簇大小</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>系数</translation>
    </message>
    <message>
        <source>CorrTX</source>
        <translation>CorrTX</translation>
    </message>
    <message>
        <source>Correct Rate (%)</source>
        <translation>正确率 (%)</translation>
    </message>
    <message>
        <source>Correct Rate Validation (%)</source>
        <translation>验证正确率 (%)</translation>
    </message>
    <message>
        <source>CovTX</source>
        <translation>CovTX</translation>
    </message>
    <message>
        <source>Current Method</source>
        <translation>当前方法</translation>
    </message>
    <message>
        <source>Custom Plots</source>
        <translation>自定义图形</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Eigenvalues</source>
        <translation>特征值</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Errors Validation</source>
        <translation>验证错误</translation>
    </message>
    <message>
        <source>Explained</source>
        <translation>解释</translation>
    </message>
    <message>
        <source>Explained Calibration Variance</source>
        <translation>校正解释方差</translation>
    </message>
    <message>
        <source>Explained Prediction Variance</source>
        <translation>预测解释方差</translation>
    </message>
    <message>
        <source>Explained Sample Variance</source>
        <translation>样本解释方差</translation>
    </message>
    <message>
        <source>Explained X Sample Validation Variance</source>
        <translation>X 样本验证解释方差</translation>
    </message>
    <message>
        <source>Explained X Sample Variance</source>
        <translation>X 样本解释方差</translation>
    </message>
    <message>
        <source>Explained X Total Validation Variance</source>
        <translation>X 总验证解释方差</translation>
    </message>
    <message>
        <source>Explained X Total Variance</source>
        <translation>X 总解释方差</translation>
    </message>
    <message>
        <source>Explained X Variable Validation Variance</source>
        <translation>X 变量验证解释方差</translation>
    </message>
    <message>
        <source>Explained X Variable Variance</source>
        <translation>X 变量解释方差</translation>
    </message>
    <message>
        <source>Explained Y Sample Validation Variance</source>
        <translation>Y 样本验证解释方差</translation>
    </message>
    <message>
        <source>Explained Y Sample Variance</source>
        <translation>Y 样本解释方差</translation>
    </message>
    <message>
        <source>Explained Y Total Validation Variance</source>
        <translation>Y 总验证解释方差</translation>
    </message>
    <message>
        <source>Explained Y Total Variance</source>
        <translation>Y 总解释方差</translation>
    </message>
    <message>
        <source>Explained Y Variable Validation Variance</source>
        <translation>Y 变量验证解释方差</translation>
    </message>
    <message>
        <source>Explained Y Variable Variance</source>
        <translation>Y 变量解释方差</translation>
    </message>
    <message>
        <source>Explained x Variance</source>
        <translation>x 解释方差</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>HCA Tree</source>
        <translation>HCA 树</translation>
    </message>
    <message>
        <source>Hotelling T2</source>
        <translation>霍特林 T2</translation>
    </message>
    <message>
        <source>Hotelling T2 Ellipse</source>
        <translation>霍特林 T2 椭圆</translation>
    </message>
    <message>
        <source>Hotelling T2 Limits</source>
        <translation>霍特林 T2 限</translation>
    </message>
    <message>
        <source>Hotelling T2 Validation</source>
        <translation>霍特林 T2 验证</translation>
    </message>
    <message>
        <source>Hotelling&apos;s T2</source>
        <translation>Hotelling T2</translation>
    </message>
    <message>
        <source>Hotelling&apos;s T2 / Leverage</source>
        <translation>霍特林 T2 / 杠杆值</translation>
    </message>
    <message>
        <source>Hotelling&apos;s T2 Statistics</source>
        <translation>霍特林 T2 统计量</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>影响</translation>
    </message>
    <message>
        <source>Influence2</source>
        <translation>影响图</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>截距</translation>
    </message>
    <message>
        <source>Intermediate Results</source>
        <translation>中间结果</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>杠杆值</translation>
    </message>
    <message>
        <source>Leverage/Hotelling&apos;s T2</source>
        <translation>杠杆值/霍特林 T2</translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Loading Weights</source>
        <translation>载荷权重</translation>
    </message>
    <message>
        <source>Loadings</source>
        <translation>载荷</translation>
    </message>
    <message>
        <source>Matrix:</source>
        <translation>矩阵：</translation>
    </message>
    <message>
        <source>Methods Applied</source>
        <translation>已应用的方法</translation>
    </message>
    <message>
        <source>Misclassified</source>
        <translation>误判</translation>
    </message>
    <message>
        <source>Modeling Methods</source>
        <translation>建模方法</translation>
    </message>
    <message>
        <source>Normal Samples</source>
        <translation>正常样本</translation>
    </message>
    <message>
        <source>Optimized Parameters</source>
        <translation>优化参数</translation>
    </message>
    <message>
        <source>Original Spectra</source>
        <translation>原始谱图</translation>
    </message>
    <message>
        <source>Orthogonal</source>
        <translation>正交</translation>
    </message>
    <message>
        <source>Orthogonal Loading</source>
        <translation>正交载荷</translation>
    </message>
    <message>
        <source>Orthogonal Loading.</source>
        <translation>正交载荷。</translation>
    </message>
    <message>
        <source>Orthogonal Loadings</source>
        <translation>正交载荷</translation>
    </message>
    <message>
        <source>Orthogonal Scores</source>
        <translation>正交得分</translation>
    </message>
    <message>
        <source>Orthogonal Scores Validation</source>
        <translation>正交得分验证</translation>
    </message>
    <message>
        <source>Orthogonal X Score</source>
        <translation>正交 X 得分</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>PC %1</source>
        <translation>主成分 %1</translation>
    </message>
    <message>
        <source>PCs</source>
        <translation>主成分</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Predicted</source>
        <translation>预测值</translation>
    </message>
    <message>
        <source>Predicted Y</source>
        <translation>预测 Y</translation>
    </message>
    <message>
        <source>Predicted vs. Reference</source>
        <translation>预测值与参考值</translation>
    </message>
    <message>
        <source>Prediction</source>
        <translation>预测</translation>
    </message>
    <message>
        <source>Prediction Diagnostics</source>
        <translation>预测诊断</translation>
    </message>
    <message>
        <source>Pretreated Spectra</source>
        <translation>预处理后光谱</translation>
    </message>
    <message>
        <source>Pretreated Spectra with Variable Selection Maker</source>
        <translation>带变量选择标记的预处理光谱</translation>
    </message>
    <message>
        <source>Pretreatment Batch</source>
        <translation>预处理批处理</translation>
    </message>
    <message>
        <source>Projected Explained X Variable Variance</source>
        <translation>投影 X 变量解释方差</translation>
    </message>
    <message>
        <source>Q-Residuals</source>
        <translation>Q 残差</translation>
    </message>
    <message>
        <source>RMS Error of Calibration</source>
        <translation>校正均方根误差</translation>
    </message>
    <message>
        <source>RMS Error of Validation</source>
        <translation>验证均方根误差</translation>
    </message>
    <message>
        <source>RSets</source>
        <translation>行集</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>原始数据</translation>
    </message>
    <message>
        <source>Recommended Methods</source>
        <translation>推荐方法</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>参考值</translation>
    </message>
    <message>
        <source>Reference Y</source>
        <translation>参考 Y</translation>
    </message>
    <message>
        <source>Regression Coefficients</source>
        <translation>回归系数</translation>
    </message>
    <message>
        <source>Residual Sample Variance</source>
        <translation>样本残差方差</translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation>残差</translation>
    </message>
    <message>
        <source>Residuals Sample Variance</source>
        <translation>样本残差方差</translation>
    </message>
    <message>
        <source>Result Group</source>
        <translation>结果组</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>S-plot</source>
        <translation>S 图</translation>
    </message>
    <message>
        <source>SSets</source>
        <translation>子集</translation>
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
        <source>Sample</source>
        <translation>样本</translation>
    </message>
    <message>
        <source>Sample Leverage</source>
        <translation>样本杠杆值</translation>
    </message>
    <message>
        <source>Sample Prediction</source>
        <translation>样本预测</translation>
    </message>
    <message>
        <source>Sample Validation</source>
        <translation>样本验证</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>样本</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Selected Methods</source>
        <translation>已选方法</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Sensitivity Validation</source>
        <translation>验证灵敏度</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>Specificity</source>
        <translation>特异性</translation>
    </message>
    <message>
        <source>Specificity Validation</source>
        <translation>验证特异性</translation>
    </message>
    <message>
        <source>Splot</source>
        <translation>S 图</translation>
    </message>
    <message>
        <source>Support Vectors</source>
        <translation>支持向量</translation>
    </message>
    <message>
        <source>Test Sample Leverage</source>
        <translation>测试样本杠杆值</translation>
    </message>
    <message>
        <source>Test Sample Scores</source>
        <translation>测试样本得分</translation>
    </message>
    <message>
        <source>Updated Calibration Set</source>
        <translation>更新的校正集</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Validation Set</source>
        <translation>验证集</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>值</translation>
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
        <source>Variable</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Variable Leverage</source>
        <translation>变量杠杆值</translation>
    </message>
    <message>
        <source>Variable Selection Methods</source>
        <translation>变量选择方法</translation>
    </message>
    <message>
        <source>Variable Selection Result</source>
        <translation>变量选择结果</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>方差</translation>
    </message>
    <message>
        <source>Weighted regression coefficients</source>
        <translation>加权回归系数</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>权重</translation>
    </message>
    <message>
        <source>Within Sum</source>
        <translation>簇内平方和</translation>
    </message>
    <message>
        <source>Wstar</source>
        <translation>W*</translation>
    </message>
    <message>
        <source>X DModX</source>
        <translation>X DModX</translation>
    </message>
    <message>
        <source>X DModX Validation</source>
        <translation>X DModX 验证</translation>
    </message>
    <message>
        <source>X Distance</source>
        <translation>X 距离</translation>
    </message>
    <message>
        <source>X Eigen Values</source>
        <translation>X 特征值</translation>
    </message>
    <message>
        <source>X Explained &amp; Residuals</source>
        <translation>X 解释与残差</translation>
    </message>
    <message>
        <source>X Loadings</source>
        <translation>X 载荷</translation>
    </message>
    <message>
        <source>X Means</source>
        <translation>X 均值</translation>
    </message>
    <message>
        <source>X Sample Explained Variance &amp; Residuals</source>
        <translation>X 样本解释方差与残差</translation>
    </message>
    <message>
        <source>X Sample Q Residuals</source>
        <translation>X 样本 Q 残差</translation>
    </message>
    <message>
        <source>X Sample Residuals</source>
        <translation>X 样本残差</translation>
    </message>
    <message>
        <source>X Sample Validation Q Residuals</source>
        <translation>X 样本验证 Q 残差</translation>
    </message>
    <message>
        <source>X Sample Validation Residuals</source>
        <translation>X 样本验证残差</translation>
    </message>
    <message>
        <source>X Score</source>
        <translation>X 得分</translation>
    </message>
    <message>
        <source>X Scores</source>
        <translation>X 得分</translation>
    </message>
    <message>
        <source>X Scores Validation</source>
        <translation>X 得分验证</translation>
    </message>
    <message>
        <source>X Total Residuals</source>
        <translation>X 总残差</translation>
    </message>
    <message>
        <source>X Total Validation Residuals</source>
        <translation>X 总验证残差</translation>
    </message>
    <message>
        <source>X Variable Residuals</source>
        <translation>X 变量残差</translation>
    </message>
    <message>
        <source>X Variable Validation Residuals</source>
        <translation>X 变量验证残差</translation>
    </message>
    <message>
        <source>X Weights</source>
        <translation>X 权重</translation>
    </message>
    <message>
        <source>X- and Y-Loadings</source>
        <translation>X 与 Y 载荷</translation>
    </message>
    <message>
        <source>X- and Y-Variables</source>
        <translation>X 与 Y 变量</translation>
    </message>
    <message>
        <source>X-Loading Weights</source>
        <translation>X 载荷权重</translation>
    </message>
    <message>
        <source>X-Loadings</source>
        <translation>X 载荷</translation>
    </message>
    <message>
        <source>X-Variables</source>
        <translation>X 变量</translation>
    </message>
    <message>
        <source>X-Variance</source>
        <translation>X 方差</translation>
    </message>
    <message>
        <source>XY Explained Variance &amp; Residuals</source>
        <translation>XY 解释方差与残差</translation>
    </message>
    <message>
        <source>XY Loadings Line</source>
        <translation>XY 载荷线图</translation>
    </message>
    <message>
        <source>XY Loadings Scatter</source>
        <translation>XY 载荷散点图</translation>
    </message>
    <message>
        <source>Y DModY</source>
        <translation>Y DModY</translation>
    </message>
    <message>
        <source>Y DModY Validation</source>
        <translation>Y DModY 验证</translation>
    </message>
    <message>
        <source>Y Loadings</source>
        <translation>Y 载荷</translation>
    </message>
    <message>
        <source>Y Means</source>
        <translation>Y 均值</translation>
    </message>
    <message>
        <source>Y Predicted</source>
        <translation>Y 预测值</translation>
    </message>
    <message>
        <source>Y Predicted Calibration</source>
        <translation>Y 校正预测值</translation>
    </message>
    <message>
        <source>Y Predicted Error Calibration</source>
        <translation>Y 校正预测误差</translation>
    </message>
    <message>
        <source>Y Predicted Error Validation</source>
        <translation>Y 验证预测误差</translation>
    </message>
    <message>
        <source>Y Predicted Errors</source>
        <translation>Y 预测误差</translation>
    </message>
    <message>
        <source>Y Predicted Validation</source>
        <translation>Y 验证预测值</translation>
    </message>
    <message>
        <source>Y Residuals</source>
        <translation>Y 残差</translation>
    </message>
    <message>
        <source>Y Sample Explained Variance &amp; Residuals</source>
        <translation>Y 样本解释方差与残差</translation>
    </message>
    <message>
        <source>Y Sample Residuals</source>
        <translation>Y 样本残差</translation>
    </message>
    <message>
        <source>Y Sample Validation Residuals</source>
        <translation>Y 样本验证残差</translation>
    </message>
    <message>
        <source>Y Scores</source>
        <translation>Y 得分</translation>
    </message>
    <message>
        <source>Y Studentized Residuals</source>
        <translation>Y 学生化残差</translation>
    </message>
    <message>
        <source>Y Studentized Validation Residuals</source>
        <translation>Y 学生化验证残差</translation>
    </message>
    <message>
        <source>Y Total Residuals</source>
        <translation>Y 总残差</translation>
    </message>
    <message>
        <source>Y Total Validation Residuals</source>
        <translation>Y 总验证残差</translation>
    </message>
    <message>
        <source>Y Validation Residuals</source>
        <translation>Y 验证残差</translation>
    </message>
    <message>
        <source>Y Variable Residuals</source>
        <translation>Y 变量残差</translation>
    </message>
    <message>
        <source>Y Variable Validation Residuals</source>
        <translation>Y 变量验证残差</translation>
    </message>
    <message>
        <source>Y Weights</source>
        <translation>Y 权重</translation>
    </message>
    <message>
        <source>Y-Loadings</source>
        <translation>Y 载荷</translation>
    </message>
    <message>
        <source>Y-Variables</source>
        <translation>Y 变量</translation>
    </message>
    <message>
        <source>Y-Variance</source>
        <translation>Y 方差</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>准确率</translation>
    </message>
    <message>
        <source>Bias C</source>
        <translation>偏差 C</translation>
    </message>
    <message>
        <source>Bias CV</source>
        <translation>偏差 CV</translation>
    </message>
    <message>
        <source>Correct Rate Calibration (%)</source>
        <translation>校正正确率 (%)</translation>
    </message>
    <message>
        <source>Explained Variance</source>
        <translation>解释方差</translation>
    </message>
    <message>
        <source>Misclassified Calibration</source>
        <translation>校正误判</translation>
    </message>
    <message>
        <source>Misclassified Validation</source>
        <translation>验证误判</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Modeling</source>
        <translation>建模</translation>
    </message>
    <message>
        <source>Offset C</source>
        <translation>截距 C</translation>
    </message>
    <message>
        <source>Offset CV</source>
        <translation>截距 CV</translation>
    </message>
    <message>
        <source>Orthogonal %1</source>
        <translation>正交 %1</translation>
    </message>
    <message>
        <source>Orthogonal Weights</source>
        <translation>正交权重</translation>
    </message>
    <message>
        <source>PC1</source>
        <translation>主成分1</translation>
    </message>
    <message>
        <source>PC1 + %1</source>
        <translation>主成分1 + %1</translation>
    </message>
    <message>
        <source>Predictive</source>
        <translation>预测</translation>
    </message>
    <message>
        <source>Slope C</source>
        <translation>斜率 C</translation>
    </message>
    <message>
        <source>Slope CV</source>
        <translation>斜率 CV</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>X-loadings Weights and Y-loadings</source>
        <translation>X 载荷权重与 Y 载荷</translation>
    </message>
    <message>
        <source>Bias P</source>
        <translation>偏差 P</translation>
    </message>
    <message>
        <source>Slope P</source>
        <translation>斜率 P</translation>
    </message>
    <message>
        <source>Offset P</source>
        <translation>截距 P</translation>
    </message>
    <message>
        <source>Pattern Info</source>
        <translation>项目信息</translation>
    </message>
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
        <translation>变量选择</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>A model transfer runs one transfer or update method.</source>
        <translation>模型传递只运行一个传递或更新方法。</translation>
    </message>
</context>
<context>
    <name>StepSearch</name>
    <message>
        <source>cross-validated error %1 (lowest so far %2)</source>
        <translation>交叉验证误差 %1（目前最低 %2）</translation>
    </message>
</context>
</TS>
