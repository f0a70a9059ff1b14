#pragma once

#include "readers/DiagramImport.h"

#include <QByteArray>
#include <QString>
#include <vector>

// A diagram in a fenced block of a Markdown text: ```plantuml, ```puml, ```uml or ```mermaid,
// or any fence whose text starts with @startuml.
struct CDiagramBlock {
    EDiagramText language = EDiagramText::NONE;
    int nFirstLine = 0; // of the block's text, below its fence
    QByteArray text;
    // What a chooser shows: where it is, its language and its first line.
    QString strTitle;
};

std::vector<CDiagramBlock> FindDiagramBlocks(const QByteArray& markdown);
