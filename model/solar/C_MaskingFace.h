#pragma once
// One flat face of a masking object: a fill colour and its corners in order,
// each corner a pointer to an (x, y, z) triple inside the owning object's
// vertex table, so that reshaping the object moves its faces with it.

#include <vector>

struct C_MaskingFace
{
    float m_Color[3] = {0.0f, 0.0f, 0.0f}; // red, green, blue, each 0 to 1
    std::vector<float*> m_Vertices;
};
