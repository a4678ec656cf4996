<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KVB::CDataPretreat</name>
    <message>
        <source>No data to centre and scale (%1 x %2).</source>
        <translation>没有可中心化和缩放的数据（%1 x %2）。</translation>
    </message>
    <message>
        <source>%1 variable weights for %2 variables.</source>
        <translation>%2 个变量却有 %1 个变量权重。</translation>
    </message>
    <message>
        <source>Variable weights must be finite and not negative.</source>
        <translation>变量权重必须为有限值且不能为负。</translation>
    </message>
    <message>
        <source>Unknown centring code %1.</source>
        <translation>未知的中心化代码 %1。</translation>
    </message>
    <message>
        <source>Unknown scaling code %1.</source>
        <translation>未知的缩放代码 %1。</translation>
    </message>
    <message>
        <source>The data hold values that are not finite (NaN or infinite).</source>
        <translation>数据中含有非有限值（NaN 或无穷大）。</translation>
    </message>
    <message>
        <source>Reference sample %1 lies outside the samples 1 .. %2.</source>
        <translation>参考样本 %1 不在样本 1 .. %2 的范围内。</translation>
    </message>
    <message>
        <source>Segment length %1 must lie between 2 and %2 (one less than the number of variables).</source>
        <translation>分段长度 %1 必须在 2 与 %2（变量数减一）之间。</translation>
    </message>
    <message>
        <source>Slack %1 is negative.</source>
        <translation>松弛量 %1 为负。</translation>
    </message>
    <message>
        <source>Correlation power %1 must lie between 1 and 4.</source>
        <translation>相关幂次 %1 必须在 1 与 4 之间。</translation>
    </message>
    <message>
        <source>COW with %1 segments of %2 variables and slack %3 is too large; lengthen the segments or reduce the slack.</source>
        <translation>COW 的 %1 个分段（每段 %2 个变量）与松弛量 %3 的规模过大；请加长分段或减小松弛量。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>The spectrum is empty.</source>
        <translation>光谱为空。</translation>
    </message>
    <message>
        <source>the spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <source>%1 reference points but %2 sample points; they must pair up.</source>
        <translation>参考点有 %1 个而样本点有 %2 个；两者必须一一对应。</translation>
    </message>
    <message>
        <source>No anchor points are given.</source>
        <translation>未给出锚点。</translation>
    </message>
    <message>
        <source>Anchor point %1 / %2 lies outside the %3 variables.</source>
        <translation>锚点 %1 / %2 超出了 %3 个变量的范围。</translation>
    </message>
    <message>
        <source>Anchor points must increase together: reference %1 -&gt; sample %2 follows reference %3 -&gt; sample %4.</source>
        <translation>锚点必须同时递增：参考 %1 -&gt; 样本 %2 位于参考 %3 -&gt; 样本 %4 之后。</translation>
    </message>
    <message>
        <source>The sample could not be interpolated.</source>
        <translation>无法对样本进行插值。</translation>
    </message>
    <message>
        <source>Polynomial order %1 must lie between 0 and %2 (one less than the number of variables).</source>
        <translation>多项式阶数 %1 必须在 0 与 %2（变量数减一）之间。</translation>
    </message>
    <message>
        <source>Polynomial order %1 must lie between 1 and 5.</source>
        <translation>多项式阶数 %1 必须在 1 与 5 之间。</translation>
    </message>
    <message>
        <source>Baseline point %1 lies outside the %2 variables.</source>
        <translation>基线点 %1 超出了 %2 个变量的范围。</translation>
    </message>
    <message>
        <source>A polynomial of order %1 needs at least %2 different points; %3 given.</source>
        <translation>%1 阶多项式至少需要 %2 个不同的点；给出了 %3 个。</translation>
    </message>
    <message>
        <source>The baseline polynomial could not be fitted.</source>
        <translation>无法拟合基线多项式。</translation>
    </message>
    <message>
        <source>Dimension %1 must be 0 (spectra in columns) or 1 (spectra in rows).</source>
        <translation>维度 %1 必须为 0（光谱按列）或 1（光谱按行）。</translation>
    </message>
    <message>
        <source>Lambda %1 must be positive.</source>
        <translation>Lambda %1 必须为正数。</translation>
    </message>
    <message>
        <source>WEP %1 must lie in [0, 0.5).</source>
        <translation>WEP %1 必须在 [0, 0.5) 内。</translation>
    </message>
    <message>
        <source>DP %1 must lie in [0, 1].</source>
        <translation>DP %1 必须在 [0, 1] 内。</translation>
    </message>
    <message>
        <source>Difference order %1 must lie between 1 and %2 (one less than the number of variables).</source>
        <translation>差分阶数 %1 必须在 1 与 %2（变量数减一）之间。</translation>
    </message>
    <message>
        <source>Noise level %1 must lie in [0, 1].</source>
        <translation>噪声水平 %1 必须在 [0, 1] 内。</translation>
    </message>
    <message>
        <source>Maximum number of iterations %1 must be at least 1.</source>
        <translation>最大迭代次数 %1 必须至少为 1。</translation>
    </message>
    <message>
        <source>Unknown calculation %1.</source>
        <translation>未知的计算 %1。</translation>
    </message>
    <message>
        <source>The exponent (%1 x %2) must be a single value or match the base (%3 x %4).</source>
        <translation>指数（%1 x %2）必须是单个值，或与底数（%3 x %4）大小一致。</translation>
    </message>
    <message>
        <source>Unknown centring method %1.</source>
        <translation>未知的中心化方法 %1。</translation>
    </message>
    <message>
        <source>Unknown scaling method %1.</source>
        <translation>未知的标准化方法 %1。</translation>
    </message>
    <message>
        <source>The stored centre and spread have %1 and %2 values; the data have %3 variables.</source>
        <translation>保存的中心与离散度分别有 %1 和 %2 个值；数据有 %3 个变量。</translation>
    </message>
    <message>
        <source>The stored centre and spread are not valid.</source>
        <translation>保存的中心与离散度无效。</translation>
    </message>
    <message>
        <source>Not enough memory for the computation.</source>
        <translation>内存不足，无法计算。</translation>
    </message>
    <message>
        <source>Computation failed.</source>
        <translation>计算失败。</translation>
    </message>
    <message>
        <source>Derivative order %1 must lie between 1 and 4.</source>
        <translation>求导阶数 %1 必须在 1 与 4 之间。</translation>
    </message>
    <message>
        <source>Segment size %1 must be at least 1.</source>
        <translation>分段大小 %1 必须至少为 1。</translation>
    </message>
    <message>
        <source>Gap size %1 is negative.</source>
        <translation>间隔大小 %1 为负。</translation>
    </message>
    <message>
        <source>The gap size %1 must be odd for derivative order %2.</source>
        <translation>求导阶数为 %2 时，间隔大小 %1 必须为奇数。</translation>
    </message>
    <message>
        <source>The segment size %1 must be odd for derivative order %2.</source>
        <translation>求导阶数为 %2 时，分段大小 %1 必须为奇数。</translation>
    </message>
    <message>
        <source>The derivative spans %1 variables (segment %2, gap %3, order %4); the rows have only %5.</source>
        <translation>求导跨越 %1 个变量（分段 %2，间隔 %3，阶数 %4）；而每行只有 %5 个。</translation>
    </message>
    <message>
        <source>Noise level %1 must not be negative.</source>
        <translation>噪声水平 %1 不能为负。</translation>
    </message>
    <message>
        <source>Standard deviation %1 must not be negative.</source>
        <translation>标准差 %1 不能为负。</translation>
    </message>
    <message>
        <source>Peak index %1 lies outside the variables 1 .. %2.</source>
        <translation>峰位索引 %1 不在变量 1 .. %2 的范围内。</translation>
    </message>
    <message>
        <source>Unknown normalisation method %1.</source>
        <translation>未知的归一化方法 %1。</translation>
    </message>
    <message>
        <source>Unknown MSC method %1.</source>
        <translation>未知的 MSC 方法 %1。</translation>
    </message>
    <message>
        <source>The reference spectrum has %1 values; the rows have %2.</source>
        <translation>参考光谱有 %1 个值；而每行有 %2 个。</translation>
    </message>
    <message>
        <source>the reference spectrum</source>
        <translation>参考光谱</translation>
    </message>
    <message>
        <source>The reference spectrum is constant; MSC needs a varying reference.</source>
        <translation>参考光谱为常数；MSC 需要有变化的参考光谱。</translation>
    </message>
    <message>
        <source>The reference spectrum is zero; MSC needs a non-zero reference.</source>
        <translation>参考光谱为零；MSC 需要非零的参考光谱。</translation>
    </message>
    <message>
        <source>Unknown quantile normalisation method %1.</source>
        <translation>未知的分位数归一化方法 %1。</translation>
    </message>
    <message>
        <source>The stored reference distribution has %1 values; the data have %2 variables.</source>
        <translation>保存的参考分布有 %1 个值；数据有 %2 个变量。</translation>
    </message>
    <message>
        <source>the reference distribution</source>
        <translation>参考分布</translation>
    </message>
    <message>
        <source>OSC needs y with one value per sample: %1 samples, y is %2 x %3.</source>
        <translation>OSC 需要每个样本一个 y 值：样本 %1 个，y 为 %2 x %3。</translation>
    </message>
    <message>
        <source>The number of OSC components %1 must lie between 1 and %2.</source>
        <translation>OSC 成分数 %1 必须在 1 与 %2 之间。</translation>
    </message>
    <message>
        <source>Unknown OSC method %1.</source>
        <translation>未知的 OSC 方法 %1。</translation>
    </message>
    <message>
        <source>OSC: the decomposition of y failed.</source>
        <translation>OSC：y 的分解失败。</translation>
    </message>
    <message>
        <source>OSC needs a y that varies between the samples.</source>
        <translation>OSC 需要在样本间有变化的 y。</translation>
    </message>
    <message>
        <source>OSC: no variance is left in X after %1 components.</source>
        <translation>OSC：提取 %1 个成分后 X 中已无方差。</translation>
    </message>
    <message>
        <source>OSC: component %1 has no part orthogonal to y.</source>
        <translation>OSC：成分 %1 没有与 y 正交的部分。</translation>
    </message>
    <message>
        <source>OSC: component %1 is zero.</source>
        <translation>OSC：成分 %1 为零。</translation>
    </message>
    <message>
        <source>OSC: X has no variance.</source>
        <translation>OSC：X 没有方差。</translation>
    </message>
    <message>
        <source>OSC: the decomposition of the fitted y failed.</source>
        <translation>OSC：拟合 y 的分解失败。</translation>
    </message>
    <message>
        <source>OSC: the decomposition of the y-orthogonal part failed.</source>
        <translation>OSC：与 y 正交部分的分解失败。</translation>
    </message>
    <message>
        <source>OSC: X has fewer than %1 directions orthogonal to y.</source>
        <translation>OSC：X 中与 y 正交的方向少于 %1 个。</translation>
    </message>
    <message>
        <source>OSC: the scores are degenerate.</source>
        <translation>OSC：得分退化。</translation>
    </message>
    <message>
        <source>The stored OSC components (%1 x %2 weights, %3 x %4 loadings) do not fit data of %5 variables.</source>
        <translation>保存的 OSC 成分（%1 x %2 权重，%3 x %4 载荷）与 %5 个变量的数据不符。</translation>
    </message>
    <message>
        <source>The stored OSC components are not valid.</source>
        <translation>保存的 OSC 成分无效。</translation>
    </message>
    <message>
        <source>+infinity</source>
        <translation>正无穷大</translation>
    </message>
    <message>
        <source>-infinity</source>
        <translation>负无穷大</translation>
    </message>
    <message>
        <source>Row %1, column %2 of %3 is %4; only finite values can be processed.</source>
        <translation>%3的第 %1 行第 %2 列为 %4；只能处理有限值。</translation>
    </message>
    <message>
        <source>The data matrix is empty (%1 x %2).</source>
        <translation>数据矩阵为空（%1 x %2）。</translation>
    </message>
    <message>
        <source>the data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Start %1 and end %2 must be finite.</source>
        <translation>起点 %1 和终点 %2 必须为有限值。</translation>
    </message>
    <message>
        <source>Interval %1 must be positive.</source>
        <translation>间隔 %1 必须为正数。</translation>
    </message>
    <message>
        <source>Start %1 lies above end %2.</source>
        <translation>起点 %1 大于终点 %2。</translation>
    </message>
    <message>
        <source>From %1 to %2 in steps of %3 gives more than 10,000,000 points.</source>
        <translation>从 %1 到 %2、步长 %3 将产生超过 10,000,000 个点。</translation>
    </message>
    <message>
        <source>The axis has %1 values; the rows have %2 variables.</source>
        <translation>坐标轴有 %1 个值；而每行有 %2 个变量。</translation>
    </message>
    <message>
        <source>The new axis is empty.</source>
        <translation>新坐标轴为空。</translation>
    </message>
    <message>
        <source>The axis must run ascending or descending and hold no NaN.</source>
        <translation>坐标轴必须单调递增或递减，且不含 NaN。</translation>
    </message>
    <message>
        <source>The new axis point %1 lies outside the measured range %2 .. %3.</source>
        <translation>新坐标点 %1 超出了测量范围 %2 .. %3。</translation>
    </message>
    <message>
        <source>Unknown reduction direction %1.</source>
        <translation>未知的约简方向 %1。</translation>
    </message>
    <message>
        <source>Reduction factor %1 must lie between 2 and the number of %2 (%3).</source>
        <translation>约简因子 %1 必须在 2 与%2数（%3）之间。</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>样本</translation>
    </message>
    <message>
        <source>variables</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Some distances are undefined (NaN); no sample order can be formed.</source>
        <translation>部分距离无定义（NaN）；无法对样本排序。</translation>
    </message>
    <message>
        <source>No two samples differ; the samples cannot be ordered.</source>
        <translation>所有样本都相同；无法对样本排序。</translation>
    </message>
    <message>
        <source>Kennard-Stone needs at least 2 samples and 1 variable (%1 x %2).</source>
        <translation>Kennard-Stone 至少需要 2 个样本和 1 个变量（%1 x %2）。</translation>
    </message>
    <message>
        <source>SPXY needs at least 2 samples and 1 variable (%1 x %2).</source>
        <translation>SPXY 至少需要 2 个样本和 1 个变量（%1 x %2）。</translation>
    </message>
    <message>
        <source>SPXY needs y with one row per sample: %1 samples, y is %2 x %3.</source>
        <translation>SPXY 需要每个样本一行 y：样本 %1 个，y 为 %2 x %3。</translation>
    </message>
    <message>
        <source>SPXY: no two samples differ in X.</source>
        <translation>SPXY：所有样本的 X 都相同。</translation>
    </message>
    <message>
        <source>SPXY: no two samples differ in y.</source>
        <translation>SPXY：所有样本的 y 都相同。</translation>
    </message>
    <message>
        <source>Left window size %1 is negative.</source>
        <translation>左窗口大小 %1 为负。</translation>
    </message>
    <message>
        <source>Right window size %1 is negative.</source>
        <translation>右窗口大小 %1 为负。</translation>
    </message>
    <message>
        <source>Savitzky-Golay position %1 lies outside a window of %2 points.</source>
        <translation>Savitzky-Golay 位置 %1 超出了 %2 点的窗口。</translation>
    </message>
    <message>
        <source>Polynomial order %1 must lie between 0 and %2 (window of %3 points).</source>
        <translation>多项式阶数 %1 必须在 0 与 %2 之间（窗口 %3 点）。</translation>
    </message>
    <message>
        <source>Derivative order %1 must lie between 0 and the polynomial order %2.</source>
        <translation>求导阶数 %1 必须在 0 与多项式阶数 %2 之间。</translation>
    </message>
    <message>
        <source>Savitzky-Golay weights could not be computed.</source>
        <translation>无法计算 Savitzky-Golay 权重。</translation>
    </message>
    <message>
        <source>The window of %1 points (left %2, right %3) is longer than the %4 variables of a row.</source>
        <translation>%1 点的窗口（左 %2，右 %3）长于一行的 %4 个变量。</translation>
    </message>
    <message>
        <source>Standard deviation %1 of the Gaussian filter must be positive.</source>
        <translation>高斯滤波的标准差 %1 必须为正数。</translation>
    </message>
    <message>
        <source>Standard deviation %1 is too small for the window.</source>
        <translation>标准差 %1 对该窗口而言过小。</translation>
    </message>
    <message>
        <source>The smoothing system with lambda %1 could not be factored.</source>
        <translation>无法分解 lambda 为 %1 的平滑方程组。</translation>
    </message>
</context>
<context>
    <name>KVB::ClassStats</name>
    <message>
        <source>The class variable holds no samples.</source>
        <translation>类别变量中没有样本。</translation>
    </message>
    <message>
        <source>Sample %1 has no class value (NaN or infinite).</source>
        <translation>样本 %1 没有类别值（NaN 或无穷大）。</translation>
    </message>
    <message>
        <source>Sample %1 has the class value %2; class values must be integers.</source>
        <translation>样本 %1 的类别值为 %2；类别值必须为整数。</translation>
    </message>
    <message>
        <source>A classification needs at least two classes; the data hold one.</source>
        <translation>分类至少需要两个类别；数据中只有一个。</translation>
    </message>
    <message>
        <source>Class %1 has a single sample; every class needs at least two.</source>
        <translation>类别 %1 只有一个样本；每个类别至少需要两个。</translation>
    </message>
</context>
<context>
    <name>KVB::Clustering</name>
    <message>
        <source>No data: X has no samples or no variables.</source>
        <translation>没有数据：X 没有样本或没有变量。</translation>
    </message>
    <message>
        <source>Row %1, column %2 of the data is NaN; only finite values can be processed.</source>
        <translation>数据的第 %1 行第 %2 列为 NaN；只能处理有限值。</translation>
    </message>
    <message>
        <source>Unknown distance code %1.</source>
        <translation>未知的距离代码 %1。</translation>
    </message>
    <message>
        <source>The Minkowski distance needs P &gt; 0 (it is %1).</source>
        <translation>Minkowski 距离要求 P &gt; 0（当前为 %1）。</translation>
    </message>
</context>
<context>
    <name>KVB::Factors</name>
    <message>
        <source>Only %1 of the %2 components can be extracted: the data hold no further independent direction.</source>
        <translation>%2 个成分中只能提取 %1 个：数据中没有更多独立的方向。</translation>
    </message>
    <message>
        <source>No data (%1 x %2).</source>
        <translation>没有数据（%1 x %2）。</translation>
    </message>
    <message>
        <source>%1 components cannot be fitted on %2 samples x %3 variables.</source>
        <translation>无法在 %2 个样本 x %3 个变量上拟合 %1 个成分。</translation>
    </message>
    <message>
        <source>Y has %1 x %2 values for %3 samples.</source>
        <translation>%3 个样本的 Y 却有 %1 x %2 个值。</translation>
    </message>
    <message>
        <source>Unknown PLS algorithm code %1.</source>
        <translation>未知的 PLS 算法代码 %1。</translation>
    </message>
    <message>
        <source>%1 components cannot be fitted on cross-products of %2 variables.</source>
        <translation>无法在 %2 个变量的叉积上拟合 %1 个成分。</translation>
    </message>
    <message>
        <source>The singular value decomposition of the data failed.</source>
        <translation>数据的奇异值分解失败。</translation>
    </message>
    <message>
        <source>Unknown PCA algorithm code %1.</source>
        <translation>未知的 PCA 算法代码 %1。</translation>
    </message>
</context>
<context>
    <name>KVB::Gfun</name>
    <message>
        <source>The cross-validation segment vector has %1 entries for %2 samples.</source>
        <translation>交叉验证分组向量有 %1 项，而样本有 %2 个。</translation>
    </message>
    <message>
        <source>Cross-validation needs at least 2 segments; the segment vector has %1.</source>
        <translation>交叉验证至少需要 2 个分组；分组向量只有 %1 个。</translation>
    </message>
    <message>
        <source>Too few samples for %1 components with this cross-validation: the largest segment (%2 samples) leaves %3 calibration samples, at least %4 are needed.</source>
        <translation>在此交叉验证下样本过少，无法拟合 %1 个成分：最大的分组（%2 个样本）只留下 %3 个校正样本，至少需要 %4 个。</translation>
    </message>
    <message>
        <source>The data matrix is empty (%1 x %2).</source>
        <translation>数据矩阵为空（%1 x %2）。</translation>
    </message>
    <message>
        <source>the data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>%1 group labels for %2 samples.</source>
        <translation>%2 个样本却有 %1 个分组标签。</translation>
    </message>
    <message>
        <source>Unknown distance code %1.</source>
        <translation>未知的距离代码 %1。</translation>
    </message>
    <message>
        <source>The Minkowski distance needs a positive P; P is %1.</source>
        <translation>Minkowski 距离需要正的 P；当前 P 为 %1。</translation>
    </message>
    <message>
        <source>The Mahalanobis distance needs at least 2 samples.</source>
        <translation>马氏距离至少需要 2 个样本。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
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
    <message>
        <source>The distance code %1 weighs no variables.</source>
        <translation>距离代码 %1 没有可加权的变量。</translation>
    </message>
    <message>
        <source>The covariance could not be decomposed.</source>
        <translation>无法分解协方差矩阵。</translation>
    </message>
    <message>
        <source>%1 variables for samples of %2.</source>
        <translation>样本有 %1 个变量，而参照样本有 %2 个变量。</translation>
    </message>
    <message>
        <source>The distance has no weights of the training samples for %1 variables.</source>
        <translation>该距离没有针对 %1 个变量的训练样本权重。</translation>
    </message>
</context>
<context>
    <name>KVB::HCA</name>
    <message>
        <source>Unknown linkage code %1.</source>
        <translation>未知的连接方式代码 %1。</translation>
    </message>
    <message>
        <source>Clustering needs at least two samples.</source>
        <translation>聚类至少需要两个样本。</translation>
    </message>
    <message>
        <source>Distances between samples</source>
        <translation>样本间距离</translation>
    </message>
    <message>
        <source>The distance is undefined (NaN) for some pairs of samples; choose another distance measure.</source>
        <translation>部分样本对的距离无定义（NaN）；请选择其他距离度量。</translation>
    </message>
    <message>
        <source>Merging clusters</source>
        <translation>合并聚类</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::AddedRows</name>
    <message>
        <source>The record of how &quot;%1&quot; was made cannot be copied.</source>
        <translation>无法复制“%1”的生成记录。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was made with &quot;%2&quot;, which cannot be repeated on other samples: the added samples cannot be brought into its form. Add them to the data it was made from, or to a matrix of their own.</source>
        <translation>“%1”由“%2”生成，该步骤无法在其他样本上重复：添加的样本无法转换为其形式。请将其添加到生成它的数据中，或添加到单独的矩阵中。</translation>
    </message>
    <message>
        <source>The added samples cannot be treated as &quot;%1&quot; was made.</source>
        <translation>添加的样本无法按“%1”的生成方式处理。</translation>
    </message>
    <message>
        <source>The added samples cannot be treated as &quot;%1&quot; was made: %2</source>
        <translation>添加的样本无法按“%1”的生成方式处理：%2</translation>
    </message>
    <message>
        <source>The added samples, treated as &quot;%1&quot; was made, have %2 variables; the matrix has %3.</source>
        <translation>按“%1”的生成方式处理后，添加的样本有 %2 个变量，而该矩阵有 %3 个。</translation>
    </message>
    <message>
        <source>The added samples, treated as &quot;%1&quot; was made, lie on another axis than the matrix: read them onto its axis.</source>
        <translation>按“%1”的生成方式处理后，添加的样本与该矩阵的坐标轴不同：请将其读取到该矩阵的坐标轴上。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::ChosenSets</name>
    <message>
        <source>The samples do not fit the slave set: %1</source>
        <translation>样本与从机数据集不符：%1</translation>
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
    <name>KVB::Interfaces::NewSampleMethods</name>
    <message>
        <source>The data already record %1: not applied again.</source>
        <translation>数据已记录 %1：不再重复应用。</translation>
    </message>
    <message>
        <source>The model&apos;s data were made with %1, which cannot be repeated on other samples.</source>
        <translation>模型数据经 %1 生成，该方法无法在其他样本上重复。</translation>
    </message>
    <message>
        <source>The model&apos;s data were made with &quot;%1&quot;, which cannot be repeated on other samples: apply the model to samples made the same way.</source>
        <translation>模型数据经“%1”生成，该方法无法在其他样本上重复：请将模型应用于以同样方式生成的样本。</translation>
    </message>
    <message>
        <source>The samples were made with %1, the model&apos;s data with %2: apply the model to samples as imported or made the same way.</source>
        <translation>样本经 %1 生成，而模型数据经 %2 生成：请将模型应用于原始导入的样本或以同样方式生成的样本。</translation>
    </message>
    <message>
        <source>no method</source>
        <translation>无方法</translation>
    </message>
    <message>
        <source>The samples have no wavelength axis: they are matched to the model&apos;s variables by position.</source>
        <translation>样本没有波长轴：按位置与模型的变量对应。</translation>
    </message>
    <message>
        <source>The model&apos;s data have no wavelength axis: the samples are matched to its variables by position.</source>
        <translation>模型数据没有波长轴：样本按位置与其变量对应。</translation>
    </message>
    <message>
        <source>The axis is a plain count of the columns (1, 2, 3, ...), which says no more than their positions: the samples are matched to the model&apos;s variables by position.</source>
        <translation>坐标轴只是列的序号（1、2、3……），与位置无异：样本按位置与模型的变量匹配。</translation>
    </message>
    <message>
        <source>The model was made by an earlier version, which did not record how its data were made: the samples are taken as they are.</source>
        <translation>该模型由早期版本建立，未记录其数据的生成方式：样本按原样使用。</translation>
    </message>
    <message>
        <source>The samples hold just the variables %1 keeps: they are not cut again.</source>
        <translation>样本恰好含有 %1 保留的变量：不再截取。</translation>
    </message>
    <message>
        <source>The samples do not fit the slave set the transfer learned on: %1</source>
        <translation>样本与传递所用的从机数据集不符：%1</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NewSampleResults</name>
    <message>
        <source>A hierarchical clustering cannot be applied to new samples: its tree places no sample it was not built on, and the model keeps no number of classes to assign them to.</source>
        <translation>层次聚类模型不能应用于新样本：其聚类树无法放置建模时未包含的样本，且模型中没有可用于归类的类别数。</translation>
    </message>
    <message>
        <source>The model holds no KNN classifier.</source>
        <translation>模型中没有 KNN 分类器。</translation>
    </message>
    <message>
        <source>Models of this kind are not applied to new samples.</source>
        <translation>此类模型不能应用于新样本。</translation>
    </message>
    <message>
        <source>There are no samples to apply the model to.</source>
        <translation>没有可应用模型的样本。</translation>
    </message>
    <message>
        <source>Models of this kind are not validated with reference values; apply the samples as a prediction set.</source>
        <translation>此类模型不使用参考值进行验证；请将这些样本作为预测集应用。</translation>
    </message>
    <message>
        <source>Applying the model failed.</source>
        <translation>应用模型失败。</translation>
    </message>
    <message>
        <source>The validation set holds no reference values of %1: a validation compares the model&apos;s predictions with them.</source>
        <translation>验证集中没有 %1 的参考值：验证需要将模型的预测值与参考值进行比较。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeBase</name>
    <message>
        <source>node tree nested deeper than %1 levels</source>
        <translation>节点树嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>&quot;%1&quot; would not open again: %2</source>
        <translation>“%1”保存后将无法再次打开：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>“%1”：%2</translation>
    </message>
    <message>
        <source>incomplete without %1 &quot;%2&quot;, which cannot be read: %3</source>
        <translation>缺少无法读取的%1“%2”，不完整：%3</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeBatchTreatment</name>
    <message>
        <source>The batch holds no workflow step to search.</source>
        <translation>批处理中没有可搜索的工作流步骤。</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>The batch holds no method.</source>
        <translation>批处理中没有方法。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>The validation set applied to %1.</source>
        <translation>已将验证集应用于 %1。</translation>
    </message>
    <message>
        <source>The prediction set applied to %1.</source>
        <translation>已将预测集应用于 %1。</translation>
    </message>
    <message>
        <source>No model of the batch is validated: the validation set cannot be applied.</source>
        <translation>批处理中没有可验证的模型：无法应用验证集。</translation>
    </message>
    <message>
        <source>No model of the batch is applied to new samples: the prediction set cannot be applied.</source>
        <translation>批处理中没有可应用于新样本的模型：无法应用预测集。</translation>
    </message>
    <message>
        <source>it names %1 methods and holds %2</source>
        <translation>其声明有 %1 个方法，实际只有 %2 个</translation>
    </message>
    <message>
        <source>its number of methods &quot;%1&quot; is no number</source>
        <translation>其方法数“%1”不是数字</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; the methods that made the data are left out, and models made from these data are applied only to samples made the same way</source>
        <translation>“%1”：%2；生成数据的方法已略去，由这些数据建立的模型只能应用于以同样方式生成的样本</translation>
    </message>
    <message>
        <source>The validation set was not applied to %1: %2</source>
        <translation>验证集未应用于 %1：%2</translation>
    </message>
    <message>
        <source>The prediction set was not applied to %1: %2</source>
        <translation>预测集未应用于 %1：%2</translation>
    </message>
    <message>
        <source>The samples could not be applied.</source>
        <translation>无法应用这些样本。</translation>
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
    <message>
        <source>Out of Memory!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>The methods of the model cannot be copied.</source>
        <translation>无法复制模型的方法。</translation>
    </message>
    <message>
        <source>The variable selection &quot;%1&quot; holds no selected variables.</source>
        <translation>变量选择“%1”中没有已选变量。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>“%1”：%2</translation>
    </message>
    <message>
        <source>The samples do not fit the slave set the transfer learned on: %1</source>
        <translation>样本与传递所用的从机数据集不符：%1</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommand</name>
    <message>
        <source>%1: this entry is a group of methods, not a method.</source>
        <translation>%1：此项是一组方法，而不是一个方法。</translation>
    </message>
    <message>
        <source>attribute %1 is not a finite number: &quot;%2&quot;</source>
        <translation>属性 %1 不是有限数值：“%2”</translation>
    </message>
    <message>
        <source>%1: parameters not stored: %2</source>
        <translation>%1：未保存参数：%2</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandColumns</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: there are no data to cut.</source>
        <translation>%1：没有可截取的数据。</translation>
    </message>
    <message>
        <source>NodeCommandColumns: the columns kept are missing</source>
        <translation>NodeCommandColumns：缺少保留的列</translation>
    </message>
    <message>
        <source>NodeCommandColumns: bad variable count</source>
        <translation>NodeCommandColumns：变量数无效</translation>
    </message>
    <message>
        <source>NodeCommandColumns: bad list of the columns kept</source>
        <translation>NodeCommandColumns：保留列的列表无效</translation>
    </message>
    <message>
        <source>NodeCommandColumns: bad column kept &quot;%1&quot;</source>
        <translation>NodeCommandColumns：保留的列“%1”无效</translation>
    </message>
    <message>
        <source>NodeCommandColumns: the variables do not match the count</source>
        <translation>NodeCommandColumns：变量与数目不符</translation>
    </message>
    <message>
        <source>NodeCommandColumns: the wavelengths do not match the count</source>
        <translation>NodeCommandColumns：波长与数目不符</translation>
    </message>
    <message>
        <source>%1: it keeps no variable.</source>
        <translation>%1：未保留任何变量。</translation>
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
    <message>
        <source>Not enough memory for the model.</source>
        <translation>内存不足，无法建立模型。</translation>
    </message>
    <message>
        <source>The model failed.</source>
        <translation>建模失败。</translation>
    </message>
    <message>
        <source>This entry is a group of methods, not a method.</source>
        <translation>此项是一组方法，而不是一个方法。</translation>
    </message>
    <message>
        <source>The parameters are out of range.</source>
        <translation>参数超出范围。</translation>
    </message>
    <message>
        <source>There are no data to model.</source>
        <translation>没有可建模的数据。</translation>
    </message>
    <message>
        <source>The model could not be fitted.</source>
        <translation>无法拟合模型。</translation>
    </message>
    <message>
        <source>This command builds no model.</source>
        <translation>此命令不建立模型。</translation>
    </message>
    <message>
        <source>The data have no dependent variable y &quot;%1&quot;.</source>
        <translation>数据中没有因变量 y &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>The model needs a dependent variable y.</source>
        <translation>模型需要一个因变量 y。</translation>
    </message>
    <message>
        <source>The model takes %1 dependent variable y, %2 were given.</source>
        <translation>模型需要 %1 个因变量 y，却给出了 %2 个。</translation>
    </message>
    <message>
        <source>The cross-validation division does not fit the %1 samples.</source>
        <translation>交叉验证的分组与 %1 个样本不符。</translation>
    </message>
    <message>
        <source>a segment vector or weight list is too long</source>
        <translation>分组向量或权重列表过长</translation>
    </message>
    <message>
        <source>X weights must be finite and not negative</source>
        <translation>X 权重必须为有限值且不能为负</translation>
    </message>
    <message>
        <source>Y weights must be finite and positive</source>
        <translation>Y 权重必须为有限正值</translation>
    </message>
    <message>
        <source>a segment number is too large</source>
        <translation>分组编号过大</translation>
    </message>
    <message>
        <source>Model command: bad %1.</source>
        <translation>建模命令：%1 无效。</translation>
    </message>
    <message>
        <source>Model command: segment vector too long.</source>
        <translation>建模命令：分组向量过长。</translation>
    </message>
    <message>
        <source>Model command: bad segment number %1.</source>
        <translation>建模命令：分组编号 %1 无效。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelHCA</name>
    <message>
        <source>Linkage %1 is not known; the linkages are 0 single, 1 complete, 2 average, 3 median and 4 Ward.</source>
        <translation>未知的连接方式 %1；连接方式为 0 单连接、1 全连接、2 平均连接、3 中位数连接和 4 Ward。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelPCAMD</name>
    <message>
        <source>PCA-MD needs exactly one dependent variable y with the classes.</source>
        <translation>PCA-MD 需要恰好一个含类别的因变量 y。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelPlanned</name>
    <message>
        <source>This model is not available in this version; nothing was built.</source>
        <translation>此版本不提供该模型；未建立任何模型。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeCommandModelTransfer</name>
    <message>
        <source>The model predicts no y.</source>
        <translation>模型不预测 y。</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>内存不足！</translation>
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
    <message>
        <source>The slave&apos;s new samples do not fit the slave set: %1</source>
        <translation>从机的新样本与从机数据集不符：%1</translation>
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
    <message>
        <source>the fitted state of %1 holds &quot;%2&quot; twice</source>
        <translation>%1 的拟合状态中“%2”出现了两次</translation>
    </message>
    <message>
        <source>the fitted state &quot;%1&quot; of %2 holds values that are not finite</source>
        <translation>%2 的拟合状态“%1”中含有非有限值</translation>
    </message>
    <message>
        <source>%1: %2; new samples cannot be treated as the calibration data were.</source>
        <translation>%1：%2；无法像处理校正集数据那样处理新样本。</translation>
    </message>
    <message>
        <source>the state it fitted to the calibration data is not stored (%1)</source>
        <translation>未保存其在校正集数据上拟合的状态（%1）</translation>
    </message>
    <message>
        <source>its fitted &quot;%1&quot; is a %2 x %3 matrix, not one row of values</source>
        <translation>其拟合的“%1”是 %2 x %3 矩阵，而不是一行数值</translation>
    </message>
    <message>
        <source>its fitted &quot;%1&quot; holds %2 values, &quot;%3&quot; %4</source>
        <translation>其拟合的“%1”有 %2 个值，“%3”有 %4 个</translation>
    </message>
    <message>
        <source>its fitted &quot;%1&quot; holds %2 values; the data it treats have %3 variables</source>
        <translation>其拟合的“%1”有 %2 个值，而其处理的数据有 %3 个变量</translation>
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
    <message>
        <source>Options: list too long</source>
        <translation>选项：列表过长</translation>
    </message>
    <message>
        <source>Options: negative entry</source>
        <translation>选项：含有负值</translation>
    </message>
    <message>
        <source>NodeCommandPretreatAlimentCOW: %1</source>
        <translation>COW 对齐：%1</translation>
    </message>
    <message>
        <source>NodeCommandPretreatAlimentCOW: parameters not stored: Options</source>
        <translation>NodeCommandPretreatAlimentCOW：未保存参数：Options</translation>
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
    <message>
        <source>its fitted spread holds a value that is not positive</source>
        <translation>其拟合的离散度中有非正值</translation>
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
    <message>
        <source>its fitted &quot;Reference&quot; is all zeros, which is no reference spectrum MSC fits</source>
        <translation>其拟合的“Reference”全为零，MSC 不会拟合出这样的参考光谱</translation>
    </message>
    <message>
        <source>its fitted &quot;Reference&quot; is constant, which is no reference spectrum MSC fits</source>
        <translation>其拟合的“Reference”为常数，MSC 不会拟合出这样的参考光谱</translation>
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
    <message>
        <source>the state it fitted to the calibration data is not stored (%1)</source>
        <translation>未保存其在校正集数据上拟合的状态（%1）</translation>
    </message>
    <message>
        <source>its fitted components do not agree: a mean of %1 x %2 values, %3 x %4 weights, %5 x %6 loadings</source>
        <translation>其拟合的成分互不一致：均值为 %1 x %2，权重为 %3 x %4，载荷为 %5 x %6</translation>
    </message>
    <message>
        <source>its fitted &quot;Mean&quot; holds %1 values; the data it treats have %2 variables</source>
        <translation>其拟合的“Mean”有 %1 个值，而其处理的数据有 %2 个变量</translation>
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
        <source>no variable is selected.</source>
        <translation>没有选中任何变量。</translation>
    </message>
    <message>
        <source>the selection names variable %1 of %2.</source>
        <translation>选择中包含第 %1 个变量（共 %2 个）。</translation>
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
    <message>
        <source>NodeCommandVarSel: too many %1</source>
        <translation>变量选择：%1过多</translation>
    </message>
    <message>
        <source>NodeCommandVarSel: bad %1 &quot;%2&quot;</source>
        <translation>变量选择：%1“%2”无效</translation>
    </message>
    <message>
        <source>forced-in index</source>
        <translation>强制选入的序号</translation>
    </message>
    <message>
        <source>forced-out index</source>
        <translation>强制剔除的序号</translation>
    </message>
    <message>
        <source>selected index</source>
        <translation>已选变量的序号</translation>
    </message>
    <message>
        <source>segment</source>
        <translation>分组编号</translation>
    </message>
    <message>
        <source>NodeCommandVarSel: bad weights</source>
        <translation>变量选择：权重无效</translation>
    </message>
    <message>
        <source>NodeCommandVarSel: variable list does not match the count</source>
        <translation>变量选择：变量列表与变量数不符</translation>
    </message>
    <message>
        <source>NodeCommandVarSel: result values do not match the count</source>
        <translation>变量选择：结果值与变量数不符</translation>
    </message>
    <message>
        <source>NodeCommandVarSel: S-plot values do not match the count</source>
        <translation>变量选择：S-plot 值与变量数不符</translation>
    </message>
    <message>
        <source>NodeCommandVarSel: selection beyond the variables</source>
        <translation>变量选择：所选变量超出变量范围</translation>
    </message>
    <message>
        <source>NodeCommandVarSel: the variables do not match the count</source>
        <translation>NodeCommandVarSel：变量与数目不符</translation>
    </message>
    <message>
        <source>NodeCommandVarSel: the wavelengths do not match the count</source>
        <translation>NodeCommandVarSel：波长与数目不符</translation>
    </message>
    <message>
        <source>there are no data to select variables from.</source>
        <translation>没有可供选择变量的数据。</translation>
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
    <name>KVB::Interfaces::NodeContentIO</name>
    <message>
        <source>&lt;%1&gt; attribute %2 is not an integer: &quot;%3&quot;</source>
        <translation>&lt;%1&gt; 的属性 %2 不是整数：“%3”</translation>
    </message>
    <message>
        <source>&lt;%1&gt; attribute %2 = %3 lies outside %4..%5</source>
        <translation>&lt;%1&gt; 的属性 %2 = %3 超出 %4..%5 的范围</translation>
    </message>
    <message>
        <source>&lt;%1&gt; attribute %2 is not a flag: &quot;%3&quot;</source>
        <translation>&lt;%1&gt; 的属性 %2 不是开关值：“%3”</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeFoldProjectFavorites</name>
    <message>
        <source>favourites: &quot;%1&quot; is not a time</source>
        <translation>收藏夹：“%1”不是时间</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeHCATreePlot</name>
    <message>
        <source>HCA tree: the linkage is not a tree.</source>
        <translation>HCA 树：连接矩阵不构成一棵树。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeLayout4</name>
    <message>
        <source>layout node with more than %1 panes</source>
        <translation>布局节点的窗格超过 %1 个</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeMatrix</name>
    <message>
        <source>matrix &quot;%1&quot;: %2</source>
        <translation>矩阵“%1”：%2</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeMatrixContent</name>
    <message>
        <source>%1: empty GUID</source>
        <translation>%1：GUID 为空</translation>
    </message>
    <message>
        <source>%1: GUID %2 used twice</source>
        <translation>%1：GUID %2 出现了两次</translation>
    </message>
    <message>
        <source>matrix of %1 x %2 values is too large</source>
        <translation>%1 x %2 个数值的矩阵过大</translation>
    </message>
    <message>
        <source>Y has %1 rows for %2 samples</source>
        <translation>Y 有 %1 行，而样本有 %2 个</translation>
    </message>
    <message>
        <source>X has %1 columns for %2 variables</source>
        <translation>X 有 %1 列，而变量有 %2 个</translation>
    </message>
    <message>
        <source>%1 titles for %2 name columns</source>
        <translation>%1 个标题对应 %2 个名称列</translation>
    </message>
    <message>
        <source>%1 titles for %2 label rows</source>
        <translation>%1 个标题对应 %2 个标签行</translation>
    </message>
    <message>
        <source>%1 titles for %2 X rows</source>
        <translation>%1 个标题对应 %2 个 X 行</translation>
    </message>
    <message>
        <source>%1 titles for %2 Y columns</source>
        <translation>%1 个标题对应 %2 个 Y 列</translation>
    </message>
    <message>
        <source>a name column holds %1 names for %2 samples</source>
        <translation>某名称列有 %1 个名称，而样本有 %2 个</translation>
    </message>
    <message>
        <source>a label row holds %1 labels for %2 variables</source>
        <translation>某标签行有 %1 个标签，而变量有 %2 个</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>X rows</source>
        <translation>X 行</translation>
    </message>
    <message>
        <source>Y columns</source>
        <translation>Y 列</translation>
    </message>
    <message>
        <source>name columns</source>
        <translation>名称列</translation>
    </message>
    <message>
        <source>label rows</source>
        <translation>标签行</translation>
    </message>
    <message>
        <source>%1: %2 GUIDs for %3 lines</source>
        <translation>%1：%2 个 GUID 对应 %3 条</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeMatrixSubSetPlot</name>
    <message>
        <source>plot: %1 holds &quot;%2&quot;</source>
        <translation>绘图：%1 的值为“%2”</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeMatrixXml</name>
    <message>
        <source>class &quot;%1&quot; has no valid value or style</source>
        <translation>类别“%1”没有有效的值或样式</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModel</name>
    <message>
        <source>There are no samples to predict.</source>
        <translation>没有可预测的样本。</translation>
    </message>
    <message>
        <source>Model: %1.</source>
        <translation>模型：%1。</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation>%1 含有非有限值</translation>
    </message>
    <message>
        <source>%1 has the wrong size</source>
        <translation>%1 的大小不正确</translation>
    </message>
    <message>
        <source>the factor matrices do not agree</source>
        <translation>因子矩阵互不一致</translation>
    </message>
    <message>
        <source>the responses do not agree</source>
        <translation>响应变量互不一致</translation>
    </message>
    <message>
        <source>a model without samples or variables</source>
        <translation>模型没有样本或变量</translation>
    </message>
    <message>
        <source>component variances must be positive</source>
        <translation>成分方差必须为正</translation>
    </message>
    <message>
        <source>suggested component count 0</source>
        <translation>建议的成分数为 0</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelClustering</name>
    <message>
        <source>The model holds no classifier.</source>
        <translation>模型中没有分类器。</translation>
    </message>
    <message>
        <source>The model holds no centroids.</source>
        <translation>模型中没有质心。</translation>
    </message>
    <message>
        <source>The model was saved without the weights its distance measure takes from the training samples; build it again to apply it to new samples.</source>
        <translation>该模型保存时没有保存其距离度量取自训练样本的权重；请重新建立模型后再用于新样本。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelDiscriminant</name>
    <message>
        <source>The model holds no classes.</source>
        <translation>模型中没有类别。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelHCA</name>
    <message>
        <source>the HCA tree is incomplete</source>
        <translation>HCA 树不完整</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelKMeans</name>
    <message>
        <source>its stored &quot;%1&quot; is missing</source>
        <translation>缺少其存储的“%1”</translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; holds values that are not finite</source>
        <translation>其存储的“%1”含有非有限值</translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; (%2 x %3) does not match its centroids (%4 x %5)</source>
        <translation>其存储的“%1”（%2 x %3）与其聚类中心（%4 x %5）不符</translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; is not a distance code and its parameter</source>
        <translation>其存储的“%1”不是距离代码及其参数</translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; holds distance code %2, which is none of 0 to 15</source>
        <translation>其存储的“%1”中的距离代码为 %2，不在 0 到 15 之间</translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; holds the parameter %2, which the distance of code %3 cannot take</source>
        <translation>其存储的“%1”中的参数为 %2，代码为 %3 的距离不能使用该参数</translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; holds distance code %2, which takes no weights, yet the model holds &quot;%3&quot;</source>
        <translation>其存储的“%1”中的距离代码为 %2，该距离不使用权重，但模型中存有“%3”</translation>
    </message>
    <message>
        <source>its stored centring and scaling (&quot;XCenter&quot;, &quot;XSpread&quot;, &quot;XFactor&quot;) do not fit its %1 variables</source>
        <translation>其存储的中心化和缩放（“XCenter”、“XSpread”、“XFactor”）与其 %1 个变量不符</translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; does not fit its %2 variables</source>
        <translation>其存储的“%1”与其 %2 个变量不符</translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; holds a value that is not positive</source>
        <translation>其存储的“%1”含有非正值</translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; holds a negative spread</source>
        <translation>其存储的“%1”含有负的离散度</translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; is all zero</source>
        <translation>其存储的“%1”全为零</translation>
    </message>
    <message>
        <source>its stored &quot;%1&quot; holds directions that are not at right angles, as those of a covariance are</source>
        <translation>其存储的“%1”中的方向互不垂直，而协方差的方向应当互相垂直</translation>
    </message>
    <message>
        <source>the K-means model is incomplete: %1</source>
        <translation>K-means 模型不完整：%1</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelKNN</name>
    <message>
        <source>the KNN model is incomplete</source>
        <translation>KNN 模型不完整</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelKept</name>
    <message>
        <source>Model: bad stored value &quot;%1&quot;.</source>
        <translation>模型：存储值“%1”无效。</translation>
    </message>
    <message>
        <source>Model: stored value &quot;%1&quot; is empty.</source>
        <translation>模型：存储值“%1”为空。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelMLR</name>
    <message>
        <source>MLR model: bad coefficients.</source>
        <translation>MLR 模型：系数无效。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelOPLS</name>
    <message>
        <source>The model holds no O-PLS factors.</source>
        <translation>模型中没有 O-PLS 因子。</translation>
    </message>
    <message>
        <source>the O-PLS model is incomplete</source>
        <translation>O-PLS 模型不完整</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelOPLSDA</name>
    <message>
        <source>the O-PLS-DA classes are missing</source>
        <translation>缺少 O-PLS-DA 的类别</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelPCAMD</name>
    <message>
        <source>The model holds no classes.</source>
        <translation>模型中没有类别。</translation>
    </message>
    <message>
        <source>PCA-MD model: bad classes.</source>
        <translation>PCA-MD 模型：类别无效。</translation>
    </message>
    <message>
        <source>PCA-MD model: more class models than components.</source>
        <translation>PCA-MD 模型：类别模型多于成分。</translation>
    </message>
    <message>
        <source>PCA-MD model: class model of the wrong size.</source>
        <translation>PCA-MD 模型：类别模型的大小不正确。</translation>
    </message>
    <message>
        <source>PCA-MD model: class models do not match the components.</source>
        <translation>PCA-MD 模型：类别模型与成分不符。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelPlsDaBase</name>
    <message>
        <source>Discriminant model: bad classes.</source>
        <translation>判别模型：类别无效。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelResultPlot</name>
    <message>
        <source>A result plot holds too many entries.</source>
        <translation>结果图的条目过多。</translation>
    </message>
    <message>
        <source>A result plot entry has no valid role or GUID.</source>
        <translation>结果图的某个条目没有有效的角色或 GUID。</translation>
    </message>
    <message>
        <source>A result plot view state has no valid key.</source>
        <translation>结果图的某个视图状态没有有效的键。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelSIMCA</name>
    <message>
        <source>The model of class %1 is missing.</source>
        <translation>缺少类别 %1 的模型。</translation>
    </message>
    <message>
        <source>the SIMCA classes are incomplete</source>
        <translation>SIMCA 的类别不完整</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelSVM</name>
    <message>
        <source>The model holds no support vector machine.</source>
        <translation>模型中没有支持向量机。</translation>
    </message>
    <message>
        <source>the support vector model is incomplete</source>
        <translation>支持向量模型不完整</translation>
    </message>
    <message>
        <source>its stored parameters (&quot;Svm&quot;) are out of range: %1</source>
        <translation>其保存的参数（&quot;Svm&quot;）超出范围：%1</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelTransfer</name>
    <message>
        <source>Model transfer: %1.</source>
        <translation>模型传递：%1。</translation>
    </message>
    <message>
        <source>values are not finite</source>
        <translation>含有非有限值</translation>
    </message>
    <message>
        <source>the spectral map has the wrong size</source>
        <translation>光谱映射的大小不正确</translation>
    </message>
    <message>
        <source>the slope/bias correction has the wrong size</source>
        <translation>斜率/偏差校正的大小不正确</translation>
    </message>
    <message>
        <source>its model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>incomplete: it holds no model to transfer</source>
        <translation>不完整：其中没有要传递的模型</translation>
    </message>
    <message>
        <source>the slave&apos;s variables do not match their count</source>
        <translation>从机的变量与其数目不符</translation>
    </message>
    <message>
        <source>incomplete: the variables of the slave set it learned on are missing</source>
        <translation>不完整：缺少其学习所用从机集的变量</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::NodeModelX</name>
    <message>
        <source>Model: the sample and variable lists do not agree.</source>
        <translation>模型：样本列表与变量列表互不一致。</translation>
    </message>
    <message>
        <source>its data folder</source>
        <translation>数据文件夹</translation>
    </message>
    <message>
        <source>its copy of the data</source>
        <translation>数据副本</translation>
    </message>
    <message>
        <source>the methods that made its data</source>
        <translation>生成其数据的方法</translation>
    </message>
    <message>
        <source>its method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>its methods</source>
        <translation>方法批处理</translation>
    </message>
    <message>
        <source>incomplete: its data folder &quot;%1&quot; holds no copy of its data</source>
        <translation>不完整：其数据文件夹“%1”中没有数据副本</translation>
    </message>
    <message>
        <source>incomplete: it holds no copy of the data it was made with</source>
        <translation>不完整：其中没有建模所用数据的副本</translation>
    </message>
    <message>
        <source>incomplete: its copy of the data &quot;%1&quot; has %2 variables; the model was made with %3</source>
        <translation>不完整：其数据副本“%1”有 %2 个变量，而模型由 %3 个变量建立</translation>
    </message>
    <message>
        <source>incomplete: its method &quot;%1&quot; does not fit its copy of the data: %2</source>
        <translation>不完整：其方法“%1”与其数据副本不符：%2</translation>
    </message>
    <message>
        <source>it keeps no variable</source>
        <translation>其未保留任何变量</translation>
    </message>
    <message>
        <source>it keeps variable %1 twice</source>
        <translation>其两次保留了第 %1 个变量</translation>
    </message>
    <message>
        <source>it keeps variable %1 of the %2 it was made on</source>
        <translation>其保留了第 %1 个变量，而其所用数据只有 %2 个变量</translation>
    </message>
    <message>
        <source>incomplete: its method &quot;%1&quot; cannot be the selection it was made with: %2</source>
        <translation>不完整：其方法“%1”不可能是建模时所用的变量选择：%2</translation>
    </message>
    <message>
        <source>incomplete: its method &quot;%1&quot; does not fit its copy of the data: it keeps %2 variables; the data after it have %3</source>
        <translation>不完整：其方法“%1”与其数据副本不符：其保留 %2 个变量，而其后的数据有 %3 个变量</translation>
    </message>
    <message>
        <source>incomplete: its method &quot;%1&quot; does not fit its copy of the data: it keeps other variables than the data after it hold</source>
        <translation>不完整：其方法“%1”与其数据副本不符：其保留的变量与其后数据中的变量不同</translation>
    </message>
    <message>
        <source>Model: the wavelengths of its variables do not match their count.</source>
        <translation>模型：其变量的波长与变量个数不符。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the copy of the data the model &quot;%2&quot; was fitted to, kept as the model saw them: it cannot be edited. Edit the data it was made from, or fit a new model on them with Modify Model.</source>
        <translation>“%1”是模型“%2”拟合所用数据的副本，保持模型所见的原样：不能编辑。请编辑生成它的数据，或用“修改模型”在其上拟合新模型。</translation>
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
    <name>KVB::Interfaces::ParmTable</name>
    <message>
        <source>%1 must lie in [%2, %3]</source>
        <translation>%1 必须在 [%2, %3] 范围内</translation>
    </message>
    <message>
        <source>%1: parameter %2 is not a number: &quot;%3&quot;</source>
        <translation>%1：参数 %2 不是数字：“%3”</translation>
    </message>
    <message>
        <source>%1: parameter %2 out of range: &quot;%3&quot; (%4)</source>
        <translation>%1：参数 %2 超出范围：“%3”（%4）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::Pattern_AnomalyDetection</name>
    <message>
        <source>There are no data to model.</source>
        <translation>没有可建模的数据。</translation>
    </message>
    <message>
        <source>Too few samples for a principal component model.</source>
        <translation>样本过少，无法建立主成分模型。</translation>
    </message>
    <message>
        <source>The model could not be fitted.</source>
        <translation>无法拟合模型。</translation>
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
    <message>
        <source>The search has no copy of the data to work on.</source>
        <translation>搜索没有可处理的数据副本。</translation>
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
    <message>
        <source>The search has no copy of the data to work on.</source>
        <translation>搜索没有可处理的数据副本。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::PlotInterface</name>
    <message>
        <source>plot settings: %1 holds &quot;%2&quot;</source>
        <translation>绘图设置：%1 的值为“%2”</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::ProjectFile</name>
    <message>
        <source>XML nested deeper than %1 levels</source>
        <translation>XML 嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>XML declares entities</source>
        <translation>XML 声明了实体</translation>
    </message>
    <message>
        <source>XML uses entity references</source>
        <translation>XML 使用了实体引用</translation>
    </message>
    <message>
        <source>XML error at line %1, column %2: %3</source>
        <translation>XML 错误，位于第 %1 行第 %2 列：%3</translation>
    </message>
    <message>
        <source>the trailer lacks %1</source>
        <translation>文件尾记录缺少 %1</translation>
    </message>
    <message>
        <source>the trailer&apos;s %1 &quot;%2&quot; is no number</source>
        <translation>文件尾记录的 %1“%2”不是数字</translation>
    </message>
    <message>
        <source>out of memory while saving</source>
        <translation>保存时内存不足</translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation>文件名为空</translation>
    </message>
    <message>
        <source>nothing to write to</source>
        <translation>没有可写入的目标</translation>
    </message>
    <message>
        <source>nothing to save</source>
        <translation>没有可保存的内容</translation>
    </message>
    <message>
        <source>cannot seek</source>
        <translation>无法定位到文件中的位置</translation>
    </message>
    <message>
        <source>cannot read the end of the file</source>
        <translation>无法读取文件末尾</translation>
    </message>
    <message>
        <source>file too large for a plain XML project</source>
        <translation>文件过大，不能作为纯 XML 项目读取</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>%1: the file is damaged</source>
        <translation>%1：文件已损坏</translation>
    </message>
    <message>
        <source>trailer names sections outside the file (%1)</source>
        <translation>文件尾记录指向文件之外的区段（%1）</translation>
    </message>
    <message>
        <source>XML section ends early</source>
        <translation>XML 区段提前结束</translation>
    </message>
    <message>
        <source>the XML part fails its checksum: the file is damaged</source>
        <translation>XML 部分未通过校验：文件已损坏</translation>
    </message>
    <message>
        <source>XML error at %1:%2: %3</source>
        <translation>XML 错误，位于 %1:%2：%3</translation>
    </message>
    <message>
        <source>no root element</source>
        <translation>没有根元素</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (type %2)</source>
        <translation>“%1”（类型 %2）</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>另有 %1 个</translation>
    </message>
    <message>
        <source>the file holds nodes of a kind this version cannot read: %1</source>
        <translation>文件中含有本版本无法读取的节点类型：%1</translation>
    </message>
    <message>
        <source>out of memory while reading</source>
        <translation>读取时内存不足</translation>
    </message>
    <message>
        <source>no project</source>
        <translation>没有项目</translation>
    </message>
    <message>
        <source>the file has no trailer line and is no XML project: the file is damaged or cut short</source>
        <translation>文件没有结尾行，也不是 XML 项目：文件已损坏或被截断</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::PropertyBase</name>
    <message>
        <source>style record of type &quot;%1&quot; read as %2</source>
        <translation>类型为“%1”的样式记录被当作 %2 读取</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::PropertyFieldReader</name>
    <message>
        <source>style record %1: field %2 holds &quot;%3&quot;</source>
        <translation>样式记录 %1：字段 %2 的值为“%3”</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::ResampleEffects</name>
    <message>
        <source>The samples to be added lie on another axis than &quot;%1&quot;: theirs is %2, its own %3. To add them, every sample of &quot;%1&quot; is resampled onto their axis, and its columns become new variables.</source>
        <translation>要添加的样本与“%1”不在同一坐标轴上：样本的为 %2，矩阵自身的为 %3。要添加它们，“%1”的每个样本都将重采样到样本的坐标轴上，其列成为新的变量。</translation>
    </message>
    <message>
        <source>These column sets and subsets of it lose all their columns: %1.</source>
        <translation>它的以下列集和子集将失去全部列：%1。</translation>
    </message>
    <message>
        <source>These models were made on its variables and no longer take its samples, which then lie on the new axis: %1.</source>
        <translation>以下模型基于它的变量建立，之后不再接受它的样本（样本将位于新的坐标轴上）：%1。</translation>
    </message>
    <message>
        <source>Yes resamples &quot;%1&quot; and adds the samples; No adds nothing and leaves the project as it is.</source>
        <translation>“是”重采样“%1”并添加样本；“否”不添加任何内容，项目保持原样。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::StepSearch</name>
    <message>
        <source>There are no data or no model to judge them by.</source>
        <translation>没有数据，或没有用于评判的模型。</translation>
    </message>
    <message>
        <source>The model command could not be copied.</source>
        <translation>无法复制模型命令。</translation>
    </message>
    <message>
        <source>The model could not be fitted.</source>
        <translation>无法拟合模型。</translation>
    </message>
    <message>
        <source>The model holds no cross-validated error.</source>
        <translation>模型中没有交叉验证误差。</translation>
    </message>
    <message>
        <source>There are no data to judge.</source>
        <translation>没有可评判的数据。</translation>
    </message>
    <message>
        <source>The data could not be copied.</source>
        <translation>无法复制数据。</translation>
    </message>
    <message>
        <source>A method of the chain could not be copied.</source>
        <translation>无法复制方法链中的方法。</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>The chain could not be judged.</source>
        <translation>无法评判该方法链。</translation>
    </message>
    <message>
        <source>No chain could be judged.</source>
        <translation>没有可评判的方法链。</translation>
    </message>
    <message>
        <source>The search box and its start do not match.</source>
        <translation>搜索范围与其起点不符。</translation>
    </message>
    <message>
        <source>No point of the search could be judged.</source>
        <translation>搜索中没有可评判的点。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::SuperNodeMatrixSubSetPlotBase</name>
    <message>
        <source>combined plot: item key &quot;%1&quot; is empty, reserved or repeated</source>
        <translation>组合图：条目键“%1”为空、为保留值或重复</translation>
    </message>
    <message>
        <source>combined plot: eachRow holds &quot;%1&quot;</source>
        <translation>组合图：eachRow 的值为“%1”</translation>
    </message>
    <message>
        <source>combined plot: bad matrix slot &quot;%1&quot;</source>
        <translation>组合图：矩阵位置“%1”无效</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::VariableMatch</name>
    <message>
        <source>%1 to %2 (%3 variables)</source>
        <translation>%1 至 %2（%3 个变量）</translation>
    </message>
    <message>
        <source>%1 variables</source>
        <translation>%1 个变量</translation>
    </message>
    <message>
        <source>Data not Matched with the Model! The samples have %1 variables, the model %2.</source>
        <translation>数据与模型不匹配！样本有 %1 个变量，模型有 %2 个。</translation>
    </message>
    <message>
        <source>The variables kept cannot be cut from the samples.</source>
        <translation>无法从样本中截取保留的变量。</translation>
    </message>
    <message>
        <source>variable %1</source>
        <translation>变量 %1</translation>
    </message>
    <message>
        <source>the model&apos;s</source>
        <translation>模型的</translation>
    </message>
    <message>
        <source>this step&apos;s</source>
        <translation>此步骤的</translation>
    </message>
    <message>
        <source>The samples&apos; axis runs from %1, %2 from %3: the one looks like wavelengths (nm) and the other like wavenumbers (cm-1). Bring the samples onto the unit and axis of %2 first.</source>
        <translation>样本的坐标轴为 %1，%2坐标轴为 %3：一个像波长（nm），另一个像波数（cm-1）。请先将样本转换到%2单位和坐标轴上。</translation>
    </message>
    <message>
        <source>The samples&apos; wavelengths run from %1, the other way round from %2 %3.</source>
        <translation>样本的波长为 %1，与%2 %3 方向相反。</translation>
    </message>
    <message>
        <source>The samples&apos; wavelengths are %1, %2 %3.</source>
        <translation>样本的波长为 %1，%2为 %3。</translation>
    </message>
    <message>
        <source>The samples&apos; wavelengths are %1, %2 %3: variable %4 lies at %5, %2 at %6 (%7 apart, beyond the rounding of stored wavelengths). They were measured on another axis: interpolate them onto %2 axis, or transfer the model to their instrument.</source>
        <translation>样本的波长为 %1，%2为 %3：第 %4 个变量位于 %5，%2位于 %6（相差 %7，超出所存波长的舍入）。它们是在另一坐标轴上测得的：请将其插值到%2坐标轴上，或将模型传递到其仪器。</translation>
    </message>
    <message>
        <source>Data not Matched with the Model! %1</source>
        <translation>数据与模型不匹配！%1</translation>
    </message>
    <message>
        <source>The data have %1 variables, this step was made on %2.</source>
        <translation>数据有 %1 个变量，此步骤基于 %2 个变量。</translation>
    </message>
    <message>
        <source>Variable %1 is to be kept of %2.</source>
        <translation>要保留 %2 个变量中的第 %1 个。</translation>
    </message>
    <message>
        <source>variable %1, at wavelength %2</source>
        <translation>第 %1 个变量，波长 %2</translation>
    </message>
    <message>
        <source>Data not Matched with the Model! The samples hold other variables of the project than the model takes: %1 of the model&apos;s %2 are not among their %3 (the first: %4).</source>
        <translation>数据与模型不匹配！样本含有的是项目中模型所用变量以外的变量：模型的 %2 中有 %1 个不在样本的 %3 中（第一个：%4）。</translation>
    </message>
    <message>
        <source>The data hold other variables of the project than this step was made on: %1 of its %2 are not among their %3 (the first: %4).</source>
        <translation>数据含有的是项目中此步骤所基于变量以外的变量：其 %2 中有 %1 个不在数据的 %3 中（第一个：%4）。</translation>
    </message>
    <message>
        <source>The samples hold other variables of the project than the slave set: %1 of its %2 are not among their %3 (the first: %4).</source>
        <translation>样本含有的是项目中从机集以外的变量：其 %2 中有 %1 个不在样本的 %3 中（第一个：%4）。</translation>
    </message>
    <message>
        <source>the slave set&apos;s</source>
        <translation>从机集的</translation>
    </message>
    <message>
        <source>The samples have %1 variables, the slave set %2.</source>
        <translation>样本有 %1 个变量，从机集有 %2 个。</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::XMLIO</name>
    <message>
        <source>the project&apos;s data need more than %1 MB, more than the memory of this computer</source>
        <translation>项目数据需要超过 %1 MB 的内存，超出了本计算机的内存</translation>
    </message>
    <message>
        <source>the file&apos;s data records add up to more than twice the file&apos;s %1 bytes; the file is damaged</source>
        <translation>文件中的数据记录总量超过文件大小 %1 字节的两倍；文件已损坏</translation>
    </message>
    <message>
        <source>the file&apos;s lists name %1 entries of maps holding %2; the file is damaged</source>
        <translation>文件中的列表引用了 %1 个条目，而映射表只有 %2 个；文件已损坏</translation>
    </message>
    <message>
        <source>%1 lies outside the file (start %2, length %3, file size %4)</source>
        <translation>%1 超出文件范围（起点 %2，长度 %3，文件大小 %4）</translation>
    </message>
    <message>
        <source>cannot seek to %1</source>
        <translation>无法定位到位置 %1</translation>
    </message>
    <message>
        <source>%1 ends early</source>
        <translation>%1 提前结束</translation>
    </message>
    <message>
        <source>no project file is being saved</source>
        <translation>当前没有正在保存的项目文件</translation>
    </message>
    <message>
        <source>no project file is being read</source>
        <translation>当前没有正在读取的项目文件</translation>
    </message>
    <message>
        <source>%1 is not a string table</source>
        <translation>%1 不是字符串表</translation>
    </message>
    <message>
        <source>%1 fails its checksum: the file is damaged</source>
        <translation>%1 未通过校验：文件已损坏</translation>
    </message>
    <message>
        <source>%1 claims %2 entries in %3 bytes</source>
        <translation>%1 声称在 %3 字节中有 %2 个条目</translation>
    </message>
    <message>
        <source>%1 ends inside entry %2</source>
        <translation>%1 在第 %2 个条目中间结束</translation>
    </message>
    <message>
        <source>%1 entry %2 runs past the table</source>
        <translation>%1 的第 %2 个条目超出了表的末尾</translation>
    </message>
    <message>
        <source>%1 claims %2 entries, which end %3 bytes before the table does: the file is damaged</source>
        <translation>%1 声称有 %2 个条目，而这些条目在表末尾之前 %3 字节处就已结束：文件已损坏</translation>
    </message>
    <message>
        <source>&lt;%1&gt; carries the unknown attribute &quot;%2&quot;: the file is damaged</source>
        <translation>&lt;%1&gt; 带有未知属性“%2”：文件已损坏</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has no valid %2</source>
        <translation>&lt;%1&gt; 没有有效的 %2</translation>
    </message>
    <message>
        <source>the GUID map</source>
        <translation>GUID 映射表</translation>
    </message>
    <message>
        <source>the row/column-name map</source>
        <translation>行/列名称映射表</translation>
    </message>
    <message>
        <source>&lt;%1&gt; refers to a map this file does not have</source>
        <translation>&lt;%1&gt; 引用了本文件中不存在的映射表</translation>
    </message>
    <message>
        <source>&lt;%1&gt; names %2 entries from entry %3 of a map of %4</source>
        <translation>&lt;%1&gt; 引用了 %4 个条目的映射表中从第 %3 个起的 %2 个条目</translation>
    </message>
    <message>
        <source>a data block</source>
        <translation>数据块</translation>
    </message>
    <message>
        <source>data block at %1 ends early</source>
        <translation>位于 %1 的数据块提前结束</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is %2 x %3, too large</source>
        <translation>&lt;%1&gt; 为 %2 x %3，过大</translation>
    </message>
    <message>
        <source>&lt;%1&gt; refers to a data section this file does not have</source>
        <translation>&lt;%1&gt; 引用了本文件中不存在的数据区段</translation>
    </message>
    <message>
        <source>&lt;%1&gt; holds %2 bytes for %3 x %4 values</source>
        <translation>&lt;%1&gt; 为 %3 x %4 个数值存有 %2 字节</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has no valid checksum</source>
        <translation>&lt;%1&gt; 没有有效的校验和</translation>
    </message>
    <message>
        <source>&lt;%1&gt; refers to data that was not written</source>
        <translation>&lt;%1&gt; 引用了未写入的数据</translation>
    </message>
    <message>
        <source>the data of &lt;%1&gt;</source>
        <translation>&lt;%1&gt; 的数据</translation>
    </message>
    <message>
        <source>the data of &lt;%1&gt; (%2 x %3 at byte %4) fail their checksum: the file is damaged</source>
        <translation>&lt;%1&gt; 的数据（%2 x %3，位于字节 %4）未通过校验：文件已损坏</translation>
    </message>
    <message>
        <source>write failed: %1</source>
        <translation>写入失败：%1</translation>
    </message>
</context>
<context>
    <name>KVB::Interfaces::XmlText</name>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>“%1”不是数字</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer</source>
        <translation>“%1”不是整数</translation>
    </message>
</context>
<context>
    <name>KVB::KMeans</name>
    <message>
        <source>Refined start: sub-sample %1 of %2</source>
        <translation>改进初始化：子样本 %1 / %2</translation>
    </message>
    <message>
        <source>Refined start: clustering of the pooled centroids</source>
        <translation>改进初始化：对汇集的质心进行聚类</translation>
    </message>
    <message>
        <source>The number of clusters must lie in 1..%1; it is %2.</source>
        <translation>聚类数必须在 1..%1 内；当前为 %2。</translation>
    </message>
    <message>
        <source>The over-clustering factor must lie in 1..5.</source>
        <translation>过聚类因子必须在 1..5 内。</translation>
    </message>
    <message>
        <source>Over-clustering asks for %1 clusters of %2 samples.</source>
        <translation>过聚类要求将 %2 个样本分成 %1 类。</translation>
    </message>
    <message>
        <source>The maximum number of iterations must be at least 1.</source>
        <translation>最大迭代次数必须至少为 1。</translation>
    </message>
    <message>
        <source>The sub-sample fraction must lie in 0.0001..1.</source>
        <translation>子样本比例必须在 0.0001..1 内。</translation>
    </message>
    <message>
        <source>A sub-sample of %1 % of %2 samples holds too few samples for %3 clusters.</source>
        <translation>%2 个样本的 %1 % 子样本中样本过少，不足以分成 %3 类。</translation>
    </message>
    <message>
        <source>The refined start needs at least one sub-sampling.</source>
        <translation>改进初始化至少需要一次子采样。</translation>
    </message>
    <message>
        <source>Clustering</source>
        <translation>聚类</translation>
    </message>
    <message>
        <source>The initial centroids must be %1 rows of %2 values.</source>
        <translation>初始质心必须为 %1 行、每行 %2 个值。</translation>
    </message>
    <message>
        <source>Initial centroids: %1</source>
        <translation>初始质心：%1</translation>
    </message>
    <message>
        <source>Clustering of all samples</source>
        <translation>对所有样本聚类</translation>
    </message>
    <message>
        <source>Clustering from the merged centroids</source>
        <translation>从合并后的质心开始聚类</translation>
    </message>
    <message>
        <source>The model was not built.</source>
        <translation>模型尚未建立。</translation>
    </message>
    <message>
        <source>The new samples have %1 variables; the model has %2.</source>
        <translation>新样本有 %1 个变量；模型有 %2 个。</translation>
    </message>
    <message>
        <source>The samples are all alike: the distance measure takes its weights from how they differ and finds none.</source>
        <translation>所有样本都相同：该距离度量的权重取自样本之间的差异，而样本之间没有差异。</translation>
    </message>
    <message>
        <source>The samples differ by little more than the rounding of their values: the Mahalanobis distance takes its weights from how they differ and would weigh that rounding, which no centroid can resolve.</source>
        <translation>样本之间的差异几乎只是数值的舍入误差：马氏距离的权重取自样本之间的差异，会对这些舍入误差加权，而任何聚类中心都无法分辨它们。</translation>
    </message>
    <message>
        <source>K-means stopped at its maximum number of iterations (%1) before the clusters settled: samples still changed clusters on the last pass. A larger maximum lets it finish.</source>
        <translation>K-means 在聚类稳定之前已达到最大迭代次数（%1）：最后一轮仍有样本改变所属的类。增大最大迭代次数即可使其完成。</translation>
    </message>
</context>
<context>
    <name>KVB::KNN</name>
    <message>
        <source>The class column has %1 values for %2 samples.</source>
        <translation>%2 个样本的类别列却有 %1 个值。</translation>
    </message>
    <message>
        <source>Unknown distance weight code %1.</source>
        <translation>未知的距离权重代码 %1。</translation>
    </message>
    <message>
        <source>Unknown sample weight code %1.</source>
        <translation>未知的样本权重代码 %1。</translation>
    </message>
    <message>
        <source>The segment vector has %1 entries for %2 samples.</source>
        <translation>分组向量有 %1 项，而样本有 %2 个。</translation>
    </message>
    <message>
        <source>A cross-validation needs at least two segments.</source>
        <translation>交叉验证至少需要两个分组。</translation>
    </message>
    <message>
        <source>The maximum K must lie in 1..%1 (the samples outside the largest segment); it is %2.</source>
        <translation>最大 K 必须在 1..%1（最大分组之外的样本数）内；当前为 %2。</translation>
    </message>
    <message>
        <source>Classification of all calibration samples</source>
        <translation>对全部校正样本分类</translation>
    </message>
    <message>
        <source>Cross-validation segment %1 of %2</source>
        <translation>交叉验证分组 %1 / %2</translation>
    </message>
    <message>
        <source>The model was not built.</source>
        <translation>模型尚未建立。</translation>
    </message>
    <message>
        <source>The new samples have %1 variables; the model has %2.</source>
        <translation>新样本有 %1 个变量；模型有 %2 个。</translation>
    </message>
    <message>
        <source>K must lie in 1..%1.</source>
        <translation>K 必须在 1..%1 内。</translation>
    </message>
</context>
<context>
    <name>KVB::MLR</name>
    <message>
        <source>The singular value decomposition of X failed.</source>
        <translation>X 的奇异值分解失败。</translation>
    </message>
    <message>
        <source>X is singular: rank %1 for %2 variables (collinear or constant columns, or too few samples). Remove variables or use a latent-variable model.</source>
        <translation>X 是奇异的：%2 个变量的秩为 %1（列共线或为常数，或样本过少）。请删除变量或使用潜变量模型。</translation>
    </message>
    <message>
        <source>No data: X has %1 samples and %2 variables.</source>
        <translation>没有数据：X 有 %1 个样本和 %2 个变量。</translation>
    </message>
    <message>
        <source>MLR needs Y for every sample: Y has %1 x %2 values for %3 samples.</source>
        <translation>MLR 需要每个样本都有 Y：%3 个样本的 Y 却有 %1 x %2 个值。</translation>
    </message>
    <message>
        <source>X or Y holds values that are NaN or infinite.</source>
        <translation>X 或 Y 中含有 NaN 或无穷大的值。</translation>
    </message>
    <message>
        <source>Too few samples: MLR on %1 variables needs at least %2 samples, there are %3.</source>
        <translation>样本过少：%1 个变量的 MLR 至少需要 %2 个样本，当前只有 %3 个。</translation>
    </message>
    <message>
        <source>Cross-validation segment %1: %2</source>
        <translation>交叉验证分组 %1：%2</translation>
    </message>
    <message>
        <source>Not enough memory for MLR.</source>
        <translation>内存不足，无法进行 MLR。</translation>
    </message>
    <message>
        <source>The model was not fitted.</source>
        <translation>模型尚未拟合。</translation>
    </message>
    <message>
        <source>The new samples have %1 variables, the model %2.</source>
        <translation>新样本有 %1 个变量，模型有 %2 个。</translation>
    </message>
    <message>
        <source>The new samples hold values that are NaN or infinite.</source>
        <translation>新样本中含有 NaN 或无穷大的值。</translation>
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
    <name>KVB::Models</name>
    <message>
        <source>Unknown model kind.</source>
        <translation>未知的模型类型。</translation>
    </message>
    <message>
        <source>No data: X has %1 samples and %2 variables.</source>
        <translation>没有数据：X 有 %1 个样本和 %2 个变量。</translation>
    </message>
    <message>
        <source>X holds %1 values that are NaN or infinite.</source>
        <translation>X 中有 %1 个值为 NaN 或无穷大。</translation>
    </message>
    <message>
        <source>The model needs Y values, and none were given.</source>
        <translation>模型需要 Y 值，但未给出。</translation>
    </message>
    <message>
        <source>Y has %1 samples, X has %2.</source>
        <translation>Y 有 %1 个样本，X 有 %2 个。</translation>
    </message>
    <message>
        <source>Y holds %1 values that are NaN or infinite (missing Y?).</source>
        <translation>Y 中有 %1 个值为 NaN 或无穷大（缺少 Y？）。</translation>
    </message>
    <message>
        <source>Y weights must be positive, one per Y column (%1 given for %2 columns).</source>
        <translation>Y 权重必须为正数，每个 Y 列一个（%2 列给出了 %1 个）。</translation>
    </message>
    <message>
        <source>Unknown algorithm code %1 for this model.</source>
        <translation>此模型的算法代码 %1 未知。</translation>
    </message>
    <message>
        <source>The number of components must be at least 1 (it is %1).</source>
        <translation>成分数必须至少为 1（当前为 %1）。</translation>
    </message>
    <message>
        <source>%1 components need at least %1 variables; X has %2.</source>
        <translation>%1 个成分至少需要 %1 个变量；X 只有 %2 个。</translation>
    </message>
    <message>
        <source>Too few samples: %1 components need at least %2 samples, there are %3.</source>
        <translation>样本过少：%1 个成分至少需要 %2 个样本，当前只有 %3 个。</translation>
    </message>
    <message>
        <source>Y column %1 has no spread: there is nothing to model.</source>
        <translation>Y 列 %1 没有变化：没有可建模的内容。</translation>
    </message>
    <message>
        <source>Cross-validation segment %1: preprocessing failed.</source>
        <translation>交叉验证分组 %1：预处理失败。</translation>
    </message>
    <message>
        <source>Cross-validation segment %1: Y column %2 has no spread: there is nothing to model.</source>
        <translation>交叉验证分组 %1：Y 列 %2 没有变化：没有可建模的内容。</translation>
    </message>
    <message>
        <source>Cross-validation segment %1: %2</source>
        <translation>交叉验证分组 %1：%2</translation>
    </message>
    <message>
        <source>Cross-validation segment %1 of %2</source>
        <translation>交叉验证分组 %1 / %2</translation>
    </message>
    <message>
        <source>Not enough memory for cross-validation.</source>
        <translation>内存不足，无法进行交叉验证。</translation>
    </message>
    <message>
        <source>Model of all calibration samples</source>
        <translation>全部校正样本的模型</translation>
    </message>
    <message>
        <source>Not enough memory for the model.</source>
        <translation>内存不足，无法建立模型。</translation>
    </message>
    <message>
        <source>The model was not fitted.</source>
        <translation>模型尚未拟合。</translation>
    </message>
    <message>
        <source>The new samples have %1 variables, the model %2.</source>
        <translation>新样本有 %1 个变量，模型有 %2 个。</translation>
    </message>
    <message>
        <source>The new samples hold values that are NaN or infinite.</source>
        <translation>新样本中含有 NaN 或无穷大的值。</translation>
    </message>
    <message>
        <source>The reference Y of the new samples (%1 x %2) does not match the model (%3 samples, %4 responses) or is not finite.</source>
        <translation>新样本的参考 Y（%1 x %2）与模型（%3 个样本，%4 个响应）不符，或含有非有限值。</translation>
    </message>
    <message>
        <source>Not enough memory for the prediction.</source>
        <translation>内存不足，无法预测。</translation>
    </message>
</context>
<context>
    <name>KVB::OPLS</name>
    <message>
        <source>X holds no variation related to y.</source>
        <translation>X 中没有与 y 相关的变化。</translation>
    </message>
    <message>
        <source>The predictive score vanished after %1 orthogonal components.</source>
        <translation>提取 %1 个正交成分后，预测得分消失。</translation>
    </message>
    <message>
        <source>The data hold only %1 orthogonal components; %2 were asked for.</source>
        <translation>数据中只有 %1 个正交成分；却要求 %2 个。</translation>
    </message>
    <message>
        <source>O-PLS needs data: X has no samples or no variables.</source>
        <translation>O-PLS 需要数据：X 没有样本或没有变量。</translation>
    </message>
    <message>
        <source>O-PLS models exactly one y variable; %1 were given.</source>
        <translation>O-PLS 只对一个 y 变量建模；却给出了 %1 个。</translation>
    </message>
    <message>
        <source>y has %1 values for %2 samples.</source>
        <translation>%2 个样本的 y 却有 %1 个值。</translation>
    </message>
    <message>
        <source>The number of components must lie in 1..%1 for %2 samples and %3 variables; %4 was asked for.</source>
        <translation>对 %2 个样本和 %3 个变量，成分数必须在 1..%1 内；却要求 %4 个。</translation>
    </message>
    <message>
        <source>y has no spread.</source>
        <translation>y 没有变化。</translation>
    </message>
    <message>
        <source>Cross-validation: %1</source>
        <translation>交叉验证：%1</translation>
    </message>
    <message>
        <source>Not enough memory for the computation.</source>
        <translation>内存不足，无法计算。</translation>
    </message>
    <message>
        <source>The model was not built.</source>
        <translation>模型尚未建立。</translation>
    </message>
    <message>
        <source>The new samples have %1 variables; the model has %2.</source>
        <translation>新样本有 %1 个变量；模型有 %2 个。</translation>
    </message>
    <message>
        <source>The new samples hold NaN or infinite values.</source>
        <translation>新样本中含有 NaN 或无穷大的值。</translation>
    </message>
    <message>
        <source>The class column has %1 values for %2 samples.</source>
        <translation>%2 个样本的类别列却有 %1 个值。</translation>
    </message>
    <message>
        <source>Too few samples: %1 components need at least %2 samples, there are %3.</source>
        <translation>样本过少：%1 个成分至少需要 %2 个样本，当前只有 %3 个。</translation>
    </message>
</context>
<context>
    <name>KVB::PCA</name>
    <message>
        <source>Not enough memory for PCA.</source>
        <translation>内存不足，无法进行 PCA。</translation>
    </message>
</context>
<context>
    <name>KVB::PCAMD</name>
    <message>
        <source>PCA-MD needs one class value per sample.</source>
        <translation>PCA-MD 需要每个样本一个类别值。</translation>
    </message>
    <message>
        <source>PCA-MD needs integer class values (no NaN or fractions).</source>
        <translation>PCA-MD 需要整数类别值（不能为 NaN 或小数）。</translation>
    </message>
    <message>
        <source>PCA-MD needs at least two classes.</source>
        <translation>PCA-MD 至少需要两个类别。</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>内存不足。</translation>
    </message>
</context>
<context>
    <name>KVB::PLSDA</name>
    <message>
        <source>The class column has %1 values for %2 samples.</source>
        <translation>%2 个样本的类别列却有 %1 个值。</translation>
    </message>
    <message>
        <source>Not enough memory for the computation.</source>
        <translation>内存不足，无法计算。</translation>
    </message>
    <message>
        <source>The model was not built.</source>
        <translation>模型尚未建立。</translation>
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
    <name>KVB::SIMCA</name>
    <message>
        <source>The SIMCA model holds no class models.</source>
        <translation>SIMCA 模型中没有类别模型。</translation>
    </message>
    <message>
        <source>The class column has %1 values for %2 samples.</source>
        <translation>%2 个样本的类别列却有 %1 个值。</translation>
    </message>
    <message>
        <source>The data hold NaN or infinite values.</source>
        <translation>数据中含有 NaN 或无穷大的值。</translation>
    </message>
    <message>
        <source>Class %1 has %2 samples; a SIMCA class model needs at least 3.</source>
        <translation>类别 %1 有 %2 个样本；SIMCA 类别模型至少需要 3 个。</translation>
    </message>
    <message>
        <source>Class %1: %2</source>
        <translation>类别 %1：%2</translation>
    </message>
    <message>
        <source>Class %1 is fitted exactly by its model; no distance can be scaled.</source>
        <translation>类别 %1 被其模型完全拟合；无法缩放距离。</translation>
    </message>
    <message>
        <source>Not enough memory for the computation.</source>
        <translation>内存不足，无法计算。</translation>
    </message>
</context>
<context>
    <name>KVB::SVM</name>
    <message>
        <source>The SVM parameters were refused: %1.</source>
        <translation>SVM 参数被拒绝：%1。</translation>
    </message>
    <message>
        <source>The SVM training failed.</source>
        <translation>SVM 训练失败。</translation>
    </message>
    <message>
        <source>SVC needs the SVM type C-SVC (0) or nu-SVC (1); the record has %1.</source>
        <translation>SVC 需要 SVM 类型 C-SVC（0）或 nu-SVC（1）；记录中为 %1。</translation>
    </message>
    <message>
        <source>SVR needs the SVM type epsilon-SVR (3) or nu-SVR (4); the record has %1.</source>
        <translation>SVR 需要 SVM 类型 epsilon-SVR（3）或 nu-SVR（4）；记录中为 %1。</translation>
    </message>
    <message>
        <source>Unknown kernel type %1.</source>
        <translation>未知的核函数类型 %1。</translation>
    </message>
    <message>
        <source>C must be greater than 0 (it is %1).</source>
        <translation>C 必须大于 0（当前为 %1）。</translation>
    </message>
    <message>
        <source>nu must lie in (0, 1] (it is %1).</source>
        <translation>nu 必须在 (0, 1] 内（当前为 %1）。</translation>
    </message>
    <message>
        <source>gamma must not be negative (it is %1).</source>
        <translation>gamma 不能为负（当前为 %1）。</translation>
    </message>
    <message>
        <source>The polynomial degree must not be negative.</source>
        <translation>多项式次数不能为负。</translation>
    </message>
    <message>
        <source>p (epsilon) must not be negative (it is %1).</source>
        <translation>p（epsilon）不能为负（当前为 %1）。</translation>
    </message>
    <message>
        <source>The stopping tolerance and the cache size must be greater than 0.</source>
        <translation>停止容差和缓存大小必须大于 0。</translation>
    </message>
    <message>
        <source>No data: X has no samples or no variables.</source>
        <translation>没有数据：X 没有样本或没有变量。</translation>
    </message>
    <message>
        <source>y has %1 values for %2 samples.</source>
        <translation>%2 个样本的 y 却有 %1 个值。</translation>
    </message>
    <message>
        <source>Row %1, column %2 of X is NaN or infinite; only finite values can be processed.</source>
        <translation>X 的第 %1 行第 %2 列为 NaN 或无穷大；只能处理有限值。</translation>
    </message>
    <message>
        <source>y of sample %1 is NaN or infinite.</source>
        <translation>样本 %1 的 y 为 NaN 或无穷大。</translation>
    </message>
    <message>
        <source>The segment vector has %1 entries for %2 samples.</source>
        <translation>分组向量有 %1 项，而样本有 %2 个。</translation>
    </message>
    <message>
        <source>A cross-validation needs at least two segments.</source>
        <translation>交叉验证至少需要两个分组。</translation>
    </message>
    <message>
        <source>Model of all calibration samples</source>
        <translation>全部校正样本的模型</translation>
    </message>
    <message>
        <source>Cross-validation segment %1: %2</source>
        <translation>交叉验证分组 %1：%2</translation>
    </message>
    <message>
        <source>Cross-validation segment %1 of %2</source>
        <translation>交叉验证分组 %1 / %2</translation>
    </message>
    <message>
        <source>Not enough memory for the computation.</source>
        <translation>内存不足，无法计算。</translation>
    </message>
    <message>
        <source>The %1 bounds and step must be finite numbers.</source>
        <translation>%1 的上下界和步长必须为有限数。</translation>
    </message>
    <message>
        <source>The %1 step must be greater than 0.</source>
        <translation>%1 的步长必须大于 0。</translation>
    </message>
    <message>
        <source>The %1 axis would have %2 levels; at most 1000 are allowed.</source>
        <translation>%1 轴将有 %2 个水平；最多允许 1000 个。</translation>
    </message>
    <message>
        <source>The grid search failed: %1</source>
        <translation>网格搜索失败：%1</translation>
    </message>
    <message>
        <source>a grid search needs a cross-validation segment vector.</source>
        <translation>网格搜索需要交叉验证分组向量。</translation>
    </message>
    <message>
        <source>%1 at log10 C (or nu) %2, log10 gamma %3.</source>
        <translation>%1（log10 C（或 nu）为 %2，log10 gamma 为 %3）。</translation>
    </message>
    <message>
        <source>libsvm could not train the model.</source>
        <translation>libsvm 无法训练模型。</translation>
    </message>
    <message>
        <source>it was cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>The grid search failed: it needs one y column with a value per sample.</source>
        <translation>网格搜索失败：需要一个每个样本都有值的 y 列。</translation>
    </message>
    <message>
        <source>The model was not built.</source>
        <translation>模型尚未建立。</translation>
    </message>
    <message>
        <source>The new samples have %1 variables; the model has %2.</source>
        <translation>新样本有 %1 个变量；模型有 %2 个。</translation>
    </message>
    <message>
        <source>The new samples hold NaN or infinite values.</source>
        <translation>新样本中含有 NaN 或无穷大的值。</translation>
    </message>
    <message>
        <source>The grid search failed: not enough memory.</source>
        <translation>网格搜索失败：内存不足。</translation>
    </message>
    <message>
        <source>The grid search failed: SVC needs the type C-SVC or nu-SVC.</source>
        <translation>网格搜索失败：SVC 需要类型 C-SVC 或 nu-SVC。</translation>
    </message>
    <message>
        <source>The grid search failed: SVR needs the type epsilon-SVR or nu-SVR.</source>
        <translation>网格搜索失败：SVR 需要类型 epsilon-SVR 或 nu-SVR。</translation>
    </message>
    <message>
        <source>The grid search failed: y takes one positive weight or none.</source>
        <translation>网格搜索失败：y 只能有一个正权重或没有权重。</translation>
    </message>
    <message>
        <source>the model of all calibration samples</source>
        <translation>全部校正样本的模型</translation>
    </message>
    <message>
        <source>cross-validation segment %1</source>
        <translation>交叉验证第 %1 段</translation>
    </message>
    <message>
        <source>cross-validation segments %1</source>
        <translation>交叉验证第 %1 段</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>libsvm stopped at its iteration limit before its stopping tolerance was met, in %1: such a model is where the solver stopped, not its optimum. A smaller C or a larger tolerance lets it finish.</source>
        <translation>libsvm 在 %1 中于满足停止容差之前达到迭代上限而停止：这样的模型只是求解器停下时的结果，而非其最优解。较小的 C 或较大的容差可使其完成。</translation>
    </message>
    <message>
        <source>%1 %2 and gamma %3</source>
        <translation>%1 %2 与 gamma %3</translation>
    </message>
    <message>
        <source>libsvm stopped at its iteration limit before its stopping tolerance was met, at %1 of the %2 grid points (%3): their scores are those of models where the solver stopped, not of its optimum. A smaller C or a larger tolerance lets it finish.</source>
        <translation>libsvm 在 %2 个网格点中的 %1 个（%3）于满足停止容差之前达到迭代上限而停止：这些网格点的得分来自求解器停下时的模型，而非其最优解。较小的 C 或较大的容差可使其完成。</translation>
    </message>
    <message>
        <source>%1 (log10 C (or nu) %2, log10 gamma %3, cross-validation segment %4)</source>
        <translation>%1（log10 C（或 nu）%2，log10 gamma %3，交叉验证第 %4 段）</translation>
    </message>
    <message>
        <source>nu-SVR cannot fit y with C = %1: its coefficients, which sum to C nu times the number of samples, are held only to about C nu 2^-53 each, which moves its predictions by more than the whole range of y. Choose a smaller C.</source>
        <translation>nu-SVR 无法在 C = %1 时拟合 y：其系数之和为 C 乘以 nu 再乘以样本数，每个系数只能精确到约 C nu 2^-53，由此引起的预测值变化超过了 y 的整个范围。请选择较小的 C。</translation>
    </message>
    <message>
        <source>The SVR model fits its calibration samples worse than the median of y alone: in the loss it minimises, its residuals cost %1 times the median&apos;s, and its optimum costs no more than the median&apos;s.</source>
        <translation>该 SVR 模型对其校正集样本的拟合比仅用 y 的中位数还差：按其所最小化的损失计，其残差的损失是中位数的 %1 倍，而其最优解的损失不会超过中位数的损失。</translation>
    </message>
    <message>
        <source>The SVR model fits its calibration samples worse than the median of y alone, in the loss it minimises, and its optimum fits them no worse.</source>
        <translation>按其所最小化的损失计，该 SVR 模型对其校正集样本的拟合比仅用 y 的中位数还差，而其最优解的拟合不会更差。</translation>
    </message>
    <message>
        <source>libsvm stopped at its iteration limit, its solution at C = %1 lost to rounding or unfinished; choose a smaller C.</source>
        <translation>libsvm 已在达到迭代上限时停止，其在 C = %1 时的解因舍入而失真或尚未完成；请选择较小的 C。</translation>
    </message>
    <message>
        <source>libsvm&apos;s solution at C = %1 is lost to rounding; choose a smaller C.</source>
        <translation>libsvm 在 C = %1 时的解因舍入而失真；请选择较小的 C。</translation>
    </message>
</context>
<context>
    <name>KVB::Transfer</name>
    <message>
        <source>The transfer needs at least two transfer samples.</source>
        <translation>模型传递至少需要两个传递样本。</translation>
    </message>
    <message>
        <source>Master (%1 x %2) and slave (%3 x %4) do not match.</source>
        <translation>主机（%1 x %2）与从机（%3 x %4）不匹配。</translation>
    </message>
    <message>
        <source>The transfer samples hold values that are NaN or infinite.</source>
        <translation>传递样本中含有 NaN 或无穷大的值。</translation>
    </message>
    <message>
        <source>The PDS parameters are out of range.</source>
        <translation>PDS 参数超出范围。</translation>
    </message>
    <message>
        <source>Not enough memory for the transfer.</source>
        <translation>内存不足，无法进行模型传递。</translation>
    </message>
    <message>
        <source>The transfer samples do not vary.</source>
        <translation>传递样本没有变化。</translation>
    </message>
    <message>
        <source>The canonical correlation analysis failed.</source>
        <translation>典型相关分析失败。</translation>
    </message>
    <message>
        <source>Slope/bias needs at least two samples with predicted and reference values.</source>
        <translation>斜率/偏差校正至少需要两个同时有预测值和参考值的样本。</translation>
    </message>
    <message>
        <source>The predicted or reference values are NaN or infinite.</source>
        <translation>预测值或参考值为 NaN 或无穷大。</translation>
    </message>
    <message>
        <source>The predictions of response %1 do not follow its reference values.</source>
        <translation>响应 %1 的预测值与其参考值没有相关关系。</translation>
    </message>
</context>
<context>
    <name>KVB::VarSel</name>
    <message>
        <source>The Fisher ratio needs at least two classes and more samples than classes.</source>
        <translation>Fisher 比至少需要两个类别，且样本数多于类别数。</translation>
    </message>
    <message>
        <source>The loading weights need at least two samples and a y.</source>
        <translation>载荷权重至少需要两个样本和一个 y。</translation>
    </message>
    <message>
        <source>The loading weights could not be computed.</source>
        <translation>无法计算载荷权重。</translation>
    </message>
    <message>
        <source>X and y do not covary; the loading weights are undefined.</source>
        <translation>X 与 y 没有协变；载荷权重无定义。</translation>
    </message>
    <message>
        <source>Each run takes %1 of the %2 samples, too few for %3 components.</source>
        <translation>每次运行从 %2 个样本中取 %1 个，不足以拟合 %3 个成分。</translation>
    </message>
    <message>
        <source>UVE needs a cross-validation of at least two segments.</source>
        <translation>UVE 需要至少两个分组的交叉验证。</translation>
    </message>
    <message>
        <source>The data do not have the sizes a model needs.</source>
        <translation>数据的大小不符合模型的要求。</translation>
    </message>
</context>
<context>
    <name>KVB::VarSelSearch</name>
    <message>
        <source>CARS needs at least 2 sampling runs.</source>
        <translation>CARS 至少需要 2 次采样。</translation>
    </message>
    <message>
        <source>CARS needs at least 2 variables.</source>
        <translation>CARS 至少需要 2 个变量。</translation>
    </message>
    <message>
        <source>The number of components must be at least 1.</source>
        <translation>成分数必须至少为 1。</translation>
    </message>
    <message>
        <source>A cross-validation segment leaves too few samples for a model.</source>
        <translation>某个交叉验证分组留下的样本过少，无法建模。</translation>
    </message>
    <message>
        <source>The sampling ratio must lie above 0 and at most 1.</source>
        <translation>采样比例必须大于 0 且不超过 1。</translation>
    </message>
    <message>
        <source>The sampling ratio leaves %1 of %2 samples in each run, fewer than the %3 components + 1 the models need.</source>
        <translation>采样比例使每次运行只留下 %2 个样本中的 %1 个，少于模型所需的 %3 个成分 + 1。</translation>
    </message>
    <message>
        <source>Run %1: %2</source>
        <translation>第 %1 次运行：%2</translation>
    </message>
    <message>
        <source>Cross-validation of run %1 of %2</source>
        <translation>第 %1 / %2 次运行的交叉验证</translation>
    </message>
    <message>
        <source>Sampling run %1: %2</source>
        <translation>第 %1 次采样：%2</translation>
    </message>
    <message>
        <source>Sampling run %1 of %2</source>
        <translation>采样 %1 / %2</translation>
    </message>
    <message>
        <source>Not enough memory for the computation.</source>
        <translation>内存不足，无法计算。</translation>
    </message>
    <message>
        <source>MIA needs a classification or regression SVM type.</source>
        <translation>MIA 需要分类或回归的 SVM 类型。</translation>
    </message>
    <message>
        <source>The criterion does not suit the SVM type.</source>
        <translation>评价标准与 SVM 类型不符。</translation>
    </message>
    <message>
        <source>MIA needs at least 2 runs.</source>
        <translation>MIA 至少需要运行 2 次。</translation>
    </message>
    <message>
        <source>%1 variables each run do not fit the %2 variables of the data; each run must leave some out.</source>
        <translation>每次运行 %1 个变量与数据的 %2 个变量不符；每次运行必须留出部分变量。</translation>
    </message>
    <message>
        <source>Run %1 of %2</source>
        <translation>运行 %1 / %2</translation>
    </message>
    <message>
        <source>A model of the runs gave no finite criterion.</source>
        <translation>某次运行的模型没有给出有限的评价值。</translation>
    </message>
    <message>
        <source>The window size must be odd and at least 7.</source>
        <translation>窗口大小必须为奇数且至少为 7。</translation>
    </message>
    <message>
        <source>The window of %1 variables is larger than the %2 variables of the data.</source>
        <translation>%1 个变量的窗口大于数据的 %2 个变量。</translation>
    </message>
    <message>
        <source>The data hold too few samples for a model.</source>
        <translation>数据中的样本过少，无法建模。</translation>
    </message>
    <message>
        <source>Window at variables %1 to %2: %3</source>
        <translation>变量 %1 至 %2 的窗口：%3</translation>
    </message>
    <message>
        <source>Window %1 of %2</source>
        <translation>窗口 %1 / %2</translation>
    </message>
    <message>
        <source>Random Frog needs at least 1 iteration.</source>
        <translation>Random Frog 至少需要迭代 1 次。</translation>
    </message>
    <message>
        <source>The first subset of %1 variables does not fit the %2 variables of the data.</source>
        <translation>%1 个变量的初始子集与数据的 %2 个变量不符。</translation>
    </message>
    <message>
        <source>PLS-DA needs y to hold integer class values of at least two classes.</source>
        <translation>PLS-DA 需要 y 为至少两个类别的整数类别值。</translation>
    </message>
    <message>
        <source>Iteration %1: %2</source>
        <translation>第 %1 次迭代：%2</translation>
    </message>
    <message>
        <source>Iteration %1 of %2</source>
        <translation>迭代 %1 / %2</translation>
    </message>
    <message>
        <source>The cross-validation gives %1 segment numbers for %2 samples.</source>
        <translation>交叉验证为 %2 个样本给出了 %1 个分组编号。</translation>
    </message>
    <message>
        <source>The cross-validation needs at least two segments.</source>
        <translation>交叉验证至少需要两个分组。</translation>
    </message>
    <message>
        <source>The data hold %1 samples of X and %2 values of y; they must match and not be empty.</source>
        <translation>数据中 X 有 %1 个样本、y 有 %2 个值；两者必须一致且不能为空。</translation>
    </message>
    <message>
        <source>The data hold values that are not finite; only finite values can be processed.</source>
        <translation>数据中含有非有限值；只能处理有限值。</translation>
    </message>
    <message>
        <source>No data (%1 x %2).</source>
        <translation>没有数据（%1 x %2）。</translation>
    </message>
    <message>
        <source>The data hold no direction for a component.</source>
        <translation>数据中没有可供提取成分的方向。</translation>
    </message>
    <message>
        <source>The significance level must lie between 0.01 and 0.99.</source>
        <translation>显著性水平必须在 0.01 与 0.99 之间。</translation>
    </message>
    <message>
        <source>Stepwise regression needs at least 3 samples.</source>
        <translation>逐步回归至少需要 3 个样本。</translation>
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
        <source>Batchtreatment</source>
        <translation>批处理方法</translation>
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
        <translation>簇内距离和</translation>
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
    <message>
        <source>Cluster</source>
        <translation>簇</translation>
    </message>
    <message>
        <source>K = %1</source>
        <translation>K 值 = %1</translation>
    </message>
    <message>
        <source>Merge %1</source>
        <translation>合并 %1</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一簇</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二簇</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表达式</translation>
    </message>
    <message>
        <source>Result Matrix</source>
        <translation>结果矩阵</translation>
    </message>
    <message>
        <source>Damaged Record</source>
        <translation>损坏的记录</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Stopped at the iteration limit:</source>
        <translation>在迭代上限处停止：</translation>
    </message>
    <message>
        <source>Model of all calibration samples</source>
        <translation>全部校正样本的模型</translation>
    </message>
    <message>
        <source>Cross-validation segment %1</source>
        <translation>交叉验证第 %1 段</translation>
    </message>
    <message>
        <source>Iterations %1</source>
        <translation>迭代次数 %1</translation>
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
