#pragma once
// A rectangular building with a gabled roof, built from seven dimensions
// (metres): walls of m_Width along x and m_Depth along y, m_WallHeight up to the
// eaves, a roof overhanging by m_RoofWidthOverhang along x and
// m_RoofDepthOverhang along y on each side, its ridge parallel to x at
// y = m_RidgePosition and m_RoofHeight above the eaves. Ground corner (0, 0, 0)
// is the reference vertex. Twenty vertices, nine faces: four walls, the floor,
// two roof slopes (red) and two gables.

#include "model/solar/C_MaskingObject.h"

class C_BuildingMaskObject : public C_MaskingObject
{
public:
    static const int VERTEX_COUNT = 20;
    static const int FACE_COUNT = 9;

    C_BuildingMaskObject();
    ~C_BuildingMaskObject() override;

    void draw2D() override;

    // Recomputes the vertex table from the dimensions; the faces follow.
    void updateVertices();

    // Vertex i of the table, an (x, y, z) triple.
    const float* getVertex(int i) const { return m_Vertices[i]; }

    float m_Width;
    float m_Depth;
    float m_WallHeight;
    float m_RoofWidthOverhang;
    float m_RoofDepthOverhang;
    float m_RidgePosition;
    float m_RoofHeight;

private:
    float m_Vertices[VERTEX_COUNT][3];
    C_MaskingFace m_BuildingFaces[FACE_COUNT];
};
