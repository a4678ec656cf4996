#!/usr/bin/Rscript
# Reference values of the model tests from the R package pls (Debian
# r-cran-pls). Run from this folder with Rscript; writes small text fixtures
# into ../data/ref/ in the format of fixture_io.py. The cross-validation
# segments are given explicitly: contiguous blocks, the larger blocks first
# (the division of makeCVindex code 2).
suppressMessages(library(pls))

write_fixture <- function(path, comment, matrices) {
  con <- file(path, "w")
  for (line in strsplit(comment, "\n")[[1]]) writeLines(paste("#", line), con)
  for (name in names(matrices)) {
    m <- as.matrix(matrices[[name]])
    writeLines(sprintf("@%s %d %d", name, nrow(m), ncol(m)), con)
    for (i in seq_len(nrow(m))) writeLines(paste(sprintf("%.17g", m[i, ]), collapse = " "), con)
  }
  close(con)
}

blocks <- function(n, k) {
  q <- n %/% k; r <- n %% k
  sizes <- c(rep(q + 1, r), rep(q, k - r))
  ends <- cumsum(sizes)
  lapply(seq_len(k), function(b) (ends[b] - sizes[b] + 1):ends[b])
}

version <- paste(R.version.string, "- pls", packageVersion("pls"))

# Coefficients as rows a*m + j: b_j then the intercept.
coef_rows <- function(model, amax) {
  b <- coef(model, ncomp = 1:amax, intercept = TRUE)   # (p+1) x m x amax, intercept first
  rows <- NULL
  for (a in 1:amax) for (j in seq_len(dim(b)[2])) {
    v <- b[, j, a]
    rows <- rbind(rows, c(v[-1], v[1]))
  }
  rows
}

rmsecv <- function(model, amax) {
  r <- RMSEP(model, estimate = "CV", intercept = FALSE)$val   # estimate x response x ncomp
  matrix(r[1, , 1:amax], nrow = amax, byrow = TRUE)
}

# ycols and firstx are 0-based column positions, as in the python script.
read_nir <- function(name, ycols, firstx) {
  d <- read.csv(paste0("../data/", name, ".csv"), check.names = FALSE)
  list(x = as.matrix(d[, (firstx + 1):ncol(d)]), y = as.matrix(d[, ycols + 1, drop = FALSE]), d = d)
}

# PLS1, gasoline, 10 components, 10 contiguous segments.
g <- read_nir("gasoline", 1, 2)
seg <- blocks(nrow(g$x), 10)
out <- list()
for (method in c("kernelpls", "simpls", "oscorespls")) {
  m <- plsr(g$y ~ g$x, ncomp = 10, method = method, validation = "CV", segments = seg)
  out[[paste0("rmsecv_", method)]] <- rmsecv(m, 10)
  out[[paste0("cvpred_", method)]] <- m$validation$pred[, 1, ]
}
write_fixture("../data/ref/pls1_gasoline_rpls.txt",
              paste0("PLS1 gasoline, plsr(ncomp = 10, validation = 'CV', segments = 10 contiguous blocks)\n", version),
              out)

# PLS2, tecator, 8 components, 10 contiguous segments (22 x 5, 21 x 5).
t <- read_nir("tecator", 1:3, 4)
seg <- blocks(nrow(t$x), 10)
out <- list()
for (method in c("kernelpls", "simpls")) {
  m <- plsr(t$y ~ t$x, ncomp = 8, method = method, validation = "CV", segments = seg)
  out[[paste0("coefficients_", method)]] <- coef_rows(m, 8)
  out[[paste0("rmsecv_", method)]] <- rmsecv(m, 8)
}
write_fixture("../data/ref/pls2_tecator_rpls.txt",
              paste0("PLS2 tecator (water, fat, protein), plsr(ncomp = 8, segments = 10 contiguous blocks)\n", version),
              out)

# PCR, yarn: the 21 training samples, 6 components, 7 contiguous segments;
# predictions of the 7 test samples.
y <- read_nir("yarn", 1, 3)
train <- y$d$train == TRUE
x <- y$x; colnames(x) <- NULL
xtr <- x[train, ]; ytr <- y$y[train, , drop = FALSE]
m <- pcr(ytr ~ xtr, ncomp = 6, validation = "CV", segments = blocks(sum(train), 7))
pred <- sapply(1:6, function(a) drop(x[!train, ] %*% coef(m, ncomp = a)) + coef(m, ncomp = a, intercept = TRUE)[1])
write_fixture("../data/ref/pcr_yarn_rpls.txt",
              paste0("PCR yarn (density, 21 training samples), pcr(ncomp = 6, segments = 7 contiguous blocks)\n", version),
              list(coefficients = coef_rows(m, 6), fitted = m$fitted.values[, 1, ], rmsecv = rmsecv(m, 6),
                   cvpred = m$validation$pred[, 1, ], test_predicted = pred))
