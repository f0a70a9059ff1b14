/*
 * A named list of strings; all its behaviour comes from CList.
 */
#pragma once

#include "platform/CList.h"
#include "platform/CString.h"

class CStringList : public CList<CString> {};
