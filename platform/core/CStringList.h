/*
 * A list of CString that adds nothing to its base.
 */
#pragma once

#include "core/CList.h"
#include "core/CString.h"

class CStringList : public CList<CString> {};
