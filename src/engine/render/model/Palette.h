#pragma once

#include "engine/base/Color.h"

#include <map>

namespace engine {

class Json;

/// The named colours at one place in a model.
class Palette {
public:
    /// Adds or replaces names. They are looked up when used, so one that refers to another follows its later
    /// replacement. The JSON must outlive the palette.
    void Define(const Json& i_Entries);
    /// Fixes names to the colours that the entries have now; these win over all definitions, later ones too.
    void Force(const Json& i_Entries);
    void Force(const std::string& i_Name, Color i_Color) { m_Forced[i_Name] = i_Color; }

    /// Reads "#RRGGBB" or a name, followed by any "*brightness" and "/alpha". Throws DataError.
    Color Resolve(const Json& i_Text) const { return resolve(i_Text, 0); }

private:
    Color resolve(const Json& i_Text, int i_Depth) const;
    Color base(const Json& i_Text, std::string_view i_Name, int i_Depth) const;

    std::map<std::string, const Json*, std::less<>> m_Defined;
    std::map<std::string, Color, std::less<>> m_Forced;
};

}  // namespace engine
