#pragma once

#include <QByteArray>
#include <QString>

// Checks the cells, structures and objects of a MATLAB level-5 file (the
// layout of versions 5 to 7, plain or compressed) before matio sees the
// file. matio allocates what a container's header declares before it reads
// what the container holds: a pointer for every cell, or for every field of
// every element of a structure, and the values of every numeric array inside
// a cell or structure as its dimensions declare them, whatever its data hold.
// A damaged header of a few kilobytes asked for 8 to 171 GB while matio
// listed the variables, and matio walks every variable before the one it is
// asked to read. The check walks every container of the file, at any depth,
// and refuses one that declares more elements than its bytes can hold (each
// element takes at least the eight bytes of its tag), a numeric or text
// array inside one whose values need more bytes than its data hold, and any
// part that runs past its container or past what the file (or the
// compressed stream) really holds. It reads in small blocks and inflates a
// compressed container at most as far as the stream goes; other top-level
// variables are skipped unread (MatElementCheck checks the one that is read).
class MatContainerCheck
{
public:
    // Deepest nesting of containers that is walked; a deeper one is refused.
    static constexpr int MaxDepth = 64;

    // Empty when matio may list and read the file: its containers are whole,
    // or it is no level-5 file (matio decides on those). Otherwise the reason,
    // for the user, naming the variable.
    static QString check(const QByteArray& localFileName);
};
