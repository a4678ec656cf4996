#pragma once

// Reader of GRAMS SPC spectrum files (filled in below).
class gramsspc
{
public:
    gramsspc();
    ~gramsspc();
};
