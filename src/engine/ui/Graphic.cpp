/*
 * Names the fields by which borders, shadows and the common part of graphics are described; the
 * painting is left to the derived classes.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

void Border::Describe(Fields<Border>& fields) {
    fields.Add("colour", &Border::colour).Add("width", &Border::width);
}

void Shadow::Describe(Fields<Shadow>& fields) {
    fields.Add("colour", &Shadow::colour).Add("offset", &Shadow::offset).Add("blur", &Shadow::blur);
}

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("colour", &Graphic::m_colour).Add("blocksPointer", &Graphic::m_blocksPointer);
}

} // namespace Engine
