#include "gramsspc.h"

gramsspc::gramsspc() = default;
gramsspc::~gramsspc() = default;
