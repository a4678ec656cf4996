# Peer figure for bench_pls: R pls::plsr(ncomp = 20, validation = "CV") with
# 10 consecutive segments, autoscaled (scaling redone in every segment), by
# the kernel algorithm ("kernelpls") and by SIMPLS ("simpls"), on the data
# that bench_pls wrote (row-major float64: X rows x cols, then y). The timed
# call fits the whole set and cross-validates it, as our figure does.
# Prints one line per method: 'R-<method> <best seconds> RMSECV(20) <value> (<versions>)'.
# cores > 1 (the optional fifth argument) runs the segments in parallel,
# pls.options(parallel = cores) (forked workers): R's fastest setting on
# all cores.
# Usage: Rscript peer_pls_cv.R file rows cols reps [cores]
args <- commandArgs(trailingOnly = TRUE)
path <- args[1]
rows <- as.integer(args[2])
cols <- as.integer(args[3])
reps <- as.integer(args[4])
cores <- if (length(args) >= 5) as.integer(args[5]) else 1L
suppressPackageStartupMessages(library(pls))
if (cores > 1) pls.options(parallel = cores)
raw <- readBin(path, "double", n = rows * cols + rows, size = 8, endian = "little")
X <- matrix(raw[seq_len(rows * cols)], nrow = rows, ncol = cols, byrow = TRUE)
y <- raw[rows * cols + seq_len(rows)]
d <- data.frame(y = y)
d$X <- I(X)
seg <- cvsegments(rows, 10, type = "consecutive")
for (method in c("kernelpls", "simpls")) {
  best <- Inf
  for (r in seq_len(reps)) {
    t0 <- proc.time()[["elapsed"]]
    fit <- plsr(y ~ X, ncomp = 20, data = d, method = method, scale = TRUE, validation = "CV", segments = seg)
    best <- min(best, proc.time()[["elapsed"]] - t0)
  }
  rmsecv <- sqrt(mean((fit$validation$pred[, 1, 20] - y)^2))
  cat(sprintf("R-%s %.4f RMSECV(20) %.10g (R %s, pls %s, cores %d)\n", method, best, rmsecv,
              paste(R.version$major, R.version$minor, sep = "."), as.character(packageVersion("pls")), cores))
}
