#include "model/solar/C_BuildingMaskObject.h"

#include <FL/Enumerations.H>
#include <FL/fl_draw.H>

namespace
{
struct FaceDefinition
{
    int corners[4];
    int count;
    bool roof; // red when true, blue otherwise
};

// Corners in order (indices into the vertex table) and colour of each face.
const FaceDefinition FACES[C_BuildingMaskObject::FACE_COUNT] = {
    {{0, 1, 5, 4}, 4, false},    // wall y = 0
    {{1, 2, 6, 5}, 4, false},    // wall x = W
    {{2, 3, 7, 6}, 4, false},    // wall y = D
    {{3, 0, 4, 7}, 4, false},    // wall x = 0
    {{0, 1, 2, 3}, 4, false},    // floor
    {{8, 9, 17, 16}, 4, true},   // roof slope on the y = 0 side
    {{10, 11, 16, 17}, 4, true}, // roof slope on the y = D side
    {{12, 15, 18, 0}, 3, false}, // gable x = 0
    {{13, 14, 19, 0}, 3, false}, // gable x = W
};

void setVertex(float* vertex, double x, double y, double z)
{
    vertex[0] = static_cast<float>(x);
    vertex[1] = static_cast<float>(y);
    vertex[2] = static_cast<float>(z);
}
} // namespace

C_BuildingMaskObject::C_BuildingMaskObject()
    : m_Width(20.0f), m_Depth(10.0f), m_WallHeight(2.5f), m_RoofWidthOverhang(0.75f), m_RoofDepthOverhang(0.75f),
      m_RidgePosition(5.0f), m_RoofHeight(2.0f)
{
    updateVertices();
    for (int f = 0; f < FACE_COUNT; ++f)
    {
        C_MaskingFace& face = m_BuildingFaces[f];
        face.m_Color[0] = FACES[f].roof ? 1.0f : 0.0f;
        face.m_Color[1] = 0.0f;
        face.m_Color[2] = FACES[f].roof ? 0.0f : 1.0f;
        for (int k = 0; k < FACES[f].count; ++k)
            face.m_Vertices.push_back(m_Vertices[FACES[f].corners[k]]);
        m_Faces.push_back(&face);
    }
    m_pReferenceVertex = m_Vertices[0];
}

C_BuildingMaskObject::~C_BuildingMaskObject() = default;

void C_BuildingMaskObject::updateVertices()
{
    // Sums in double, stored as floats.
    const double W = m_Width;
    const double D = m_Depth;
    const double H = m_WallHeight;
    const double a = m_RoofWidthOverhang;
    const double b = m_RoofDepthOverhang;
    const double R = m_RidgePosition;
    const double h = m_RoofHeight;

    setVertex(m_Vertices[0], 0, 0, 0);
    setVertex(m_Vertices[1], W, 0, 0);
    setVertex(m_Vertices[2], W, D, 0);
    setVertex(m_Vertices[3], 0, D, 0);
    setVertex(m_Vertices[4], 0, 0, H);
    setVertex(m_Vertices[5], W, 0, H);
    setVertex(m_Vertices[6], W, D, H);
    setVertex(m_Vertices[7], 0, D, H);
    setVertex(m_Vertices[8], -a, -b, H);
    setVertex(m_Vertices[9], W + a, -b, H);
    setVertex(m_Vertices[10], W + a, D + b, H);
    setVertex(m_Vertices[11], -a, D + b, H);
    setVertex(m_Vertices[12], 0, -b, H);
    setVertex(m_Vertices[13], W, -b, H);
    setVertex(m_Vertices[14], W, D + b, H);
    setVertex(m_Vertices[15], 0, D + b, H);
    setVertex(m_Vertices[16], -a, R, H + h);
    setVertex(m_Vertices[17], W + a, R, H + h);
    setVertex(m_Vertices[18], 0, R, H + h);
    setVertex(m_Vertices[19], W, R, H + h);
}

void C_BuildingMaskObject::draw2D()
{
    const float* v8 = m_Vertices[8];
    const float* v9 = m_Vertices[9];
    const float* v10 = m_Vertices[10];
    fl_push_matrix();
    fl_rotate(m_Orientation);
    fl_color(FL_RED);
    // The roof outline, from (-a, -b) to (W + a, D + b).
    fl_begin_polygon();
    fl_vertex(v8[0], v8[1]);
    fl_vertex(v9[0], v8[1]);
    fl_vertex(v9[0], v10[1]);
    fl_vertex(v8[0], v10[1]);
    fl_end_polygon();
    fl_pop_matrix();
}
