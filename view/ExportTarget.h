#pragma once

#include <QString>

class CDocument;

// Why an export may not write strFile: it is the file of pOwn or of another document open in
// this editor, which the picture would replace while its window still shows it unmodified.
// Empty when the file may be written.
QString OpenDocumentInTheWay(const CDocument* pOwn, const QString& strFile);
