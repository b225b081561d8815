#pragma once

#include "content/kit/Widgets.h"

namespace content {

struct CaptionLook {
    std::string_view Icon;  ///< Optional.
    std::string_view Text;
    TextStyle Style = c_LABEL;
    std::string IconName = "Icon";
    std::string TextName = "Text";
};

/// An icon as high as the box and a label after it, which stay in the middle together whatever the label comes to say.
/// Returns the label.
engine::Text* AddCaption(Node i_Parent, std::string i_Name, const Box& i_Box, const CaptionLook& i_Look);

}  // namespace content
