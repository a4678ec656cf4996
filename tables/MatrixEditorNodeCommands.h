#pragma once

class FreezeTabeView;

// The matrix editor's commands that add to the project or hand its data
// on: a row set, column set or subset of the centre selection (whole
// columns give a column set, whole rows a row set, anything else a subset),
// the selected rows to the sample database, and a copy of the matrix among
// the favourites. They tell the program through the editor's signals.
class MatrixEditorNodeCommands
{
public:
    explicit MatrixEditorNodeCommands(FreezeTabeView* editor)
        : m_editor(editor)
    {
    }

    bool createSets();
    bool loadToDatabase();
    bool addToFavorites();

private:
    FreezeTabeView* m_editor;
};
