/* Writes the named variables of one .mat file alone into a new version 5
   file. tests/data/mat/struct_cell_only.mat was made from matio's test file:
     gcc copy_mat_variables.c -o copy_mat_variables -lmatio
     ./copy_mat_variables test_file.mat struct_cell_only.mat cell structure */
#include <matio.h>
#include <stdio.h>
int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    mat_t* in = Mat_Open(argv[1], MAT_ACC_RDONLY);
    mat_t* out = Mat_CreateVer(argv[2], NULL, MAT_FT_MAT5);
    if (!in || !out)
        return 1;
    for (int a = 3; a < argc; ++a) {
        matvar_t* v = Mat_VarRead(in, argv[a]);
        if (!v || Mat_VarWrite(out, v, MAT_COMPRESSION_NONE) != 0)
            return 1;
        Mat_VarFree(v);
    }
    Mat_Close(out);
    Mat_Close(in);
    return 0;
}
