/* Writes tests/data/mat/nested_plain.mat and nested_zlib.mat: version 5
   files (plain and compressed) of cells and structures nested three deep,
   holding numbers, text, complex, int16, logical and empty arrays, with a
   double array before them ("before", 3 x 5 of 0 ... 14) and after them
   ("after", 4 x 6 of 0 ... 23), an empty cell, a structure without fields
   and an empty structure:
     gcc make_nested_mat.c -o make_nested_mat -lmatio && ./make_nested_mat */
#include <matio.h>
#include <stdio.h>
#include <string.h>
/* Each builder below returns a new matio variable. The small ones make single arrays, while cell
   and st put these, and smaller copies of themselves, into containers until depth reaches 0. A
   NULL name marks a variable that becomes an element or field. main writes each top-level variable
   and then frees it, which also frees everything nested in it. */
static matvar_t* dbl(const char* name, size_t r, size_t c) {
    /* With option 0 matio copies the values, so calls can share this one buffer. r * c must not
       exceed 1000. */
    size_t d[2] = {r, c}; static double v[1000]; for (int i = 0; i < 1000; ++i) v[i] = i;
    return Mat_VarCreate(name, MAT_C_DOUBLE, MAT_T_DOUBLE, 2, d, v, 0);
}
static matvar_t* text(const char* name, const char* s) {
    /* The width is the byte count without the terminating zero, so "hello there" becomes 1 x 11. */
    size_t d[2] = {1, strlen(s)};
    return Mat_VarCreate(name, MAT_C_CHAR, MAT_T_UTF8, 2, d, (void*)s, 0);
}
static matvar_t* cplx(const char* name) {
    /* Complex data goes to matio as a pointer to a pair of pointers, not as interleaved numbers.
       Storage is by column, so the first column is 1+5i, 2+6i. */
    static double re[4] = {1,2,3,4}, im[4] = {5,6,7,8}; static mat_complex_split_t z = {re, im};
    size_t d[2] = {2, 2}; return Mat_VarCreate(name, MAT_C_DOUBLE, MAT_T_DOUBLE, 2, d, &z, MAT_F_COMPLEX);
}
static matvar_t* i16(const char* name) {
    static short v[6] = {1,2,3,4,5,6}; size_t d[2] = {2, 3};
    return Mat_VarCreate(name, MAT_C_INT16, MAT_T_INT16, 2, d, v, 0);
}
static matvar_t* logical(const char* name) {
    static unsigned char v[3] = {1,0,1}; size_t d[2] = {1, 3};
    /* Logical is no class of its own here: it is uint8 data carrying the logical flag. */
    return Mat_VarCreate(name, MAT_C_UINT8, MAT_T_UINT8, 2, d, v, MAT_F_LOGICAL);
}
static matvar_t* cell(const char* name, int n, int depth) {
    size_t d[2] = {1, (size_t)n};
    matvar_t* c = Mat_VarCreate(name, MAT_C_CELL, MAT_T_CELL, 2, d, NULL, 0);
    for (int i = 0; i < n; ++i) {
        matvar_t* e;
        /* The kinds repeat every seven elements: with n = 9, elements 7 and 8 are again a 3 x 4
           double and a text. Inner cells have three elements, so they reach only cases 0 to 2. */
        switch (i % 7) {
        case 0: e = dbl(NULL, 3, 4); break;
        case 1: e = text(NULL, "hello there"); break;
        /* The recursion ends at depth 0 with a 0 x 0 double in place of another cell. */
        case 2: e = depth > 0 ? cell(NULL, 3, depth - 1) : dbl(NULL, 0, 0); break;
        case 3: e = cplx(NULL); break;
        case 4: e = i16(NULL); break;
        case 5: e = logical(NULL); break;
        default: e = dbl(NULL, 0, 5); break;
        }
        Mat_VarSetCell(c, i, e);
    }
    return c;
}
static matvar_t* st(const char* name, size_t n, int depth) {
    const char* fields[4] = {"alpha", "b", "a_much_longer_field_name", "nested"};
    size_t d[2] = {n, 1};
    matvar_t* s = Mat_VarCreateStruct(name, 2, d, fields, 4);
    for (size_t i = 0; i < n; ++i) {
        Mat_VarSetStructFieldByName(s, "alpha", i, dbl(NULL, 2, 2));
        Mat_VarSetStructFieldByName(s, "b", i, text(NULL, "x"));
        Mat_VarSetStructFieldByName(s, "a_much_longer_field_name", i, cell(NULL, 4, 1));
        /* Starting from st("s", 3, 2), the levels hold 3, 6 and 12 structure elements, and the
           innermost "nested" fields are 0 x 0 doubles. */
        Mat_VarSetStructFieldByName(s, "nested", i, depth > 0 ? st(NULL, 2, depth - 1) : dbl(NULL, 0, 0));
    }
    return s;
}
int main(void) {
    for (int comp = 0; comp < 2; ++comp) {
        char path[64]; snprintf(path, sizeof path, "nested_%s.mat", comp ? "zlib" : "plain");
        mat_t* m = Mat_CreateVer(path, NULL, MAT_FT_MAT5);
        enum matio_compression c = comp ? MAT_COMPRESSION_ZLIB : MAT_COMPRESSION_NONE;
        matvar_t* v;
        v = dbl("before", 3, 5); Mat_VarWrite(m, v, c); Mat_VarFree(v);
        v = cell("c", 9, 2); Mat_VarWrite(m, v, c); Mat_VarFree(v);
        v = st("s", 3, 2); Mat_VarWrite(m, v, c); Mat_VarFree(v);
        size_t d0[2] = {0, 0};
        v = Mat_VarCreate("emptycell", MAT_C_CELL, MAT_T_CELL, 2, d0, NULL, 0); Mat_VarWrite(m, v, c); Mat_VarFree(v);
        size_t d1[2] = {1, 1};
        v = Mat_VarCreateStruct("nofields", 2, d1, NULL, 0); Mat_VarWrite(m, v, c); Mat_VarFree(v);
        const char* f1[1] = {"x"};
        /* Unlike "nofields", which has one element and no field, this one has a field name but no
           elements. */
        v = Mat_VarCreateStruct("emptystruct", 2, d0, f1, 1); Mat_VarWrite(m, v, c); Mat_VarFree(v);
        v = dbl("after", 4, 6); Mat_VarWrite(m, v, c); Mat_VarFree(v);
        Mat_Close(m);
    }
    return 0;
}
