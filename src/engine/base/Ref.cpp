/*
 * Throws for a followed null Ref here, so Ref.h itself needn't include Errors.h.
 */
#include "engine/base/Ref.h"

#include "engine/base/Errors.h"

namespace engine {

void ThrowNullReference(const char* i_Where)
{
    throw UsageError(std::string("a reference is unset or its target destroyed: ") + i_Where);
}

}  // namespace engine
