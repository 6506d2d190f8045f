/*
 * Checks the generated arch mesh point by point and triangle by triangle. The points run along an
 * arc in the z = 0 plane, from the +x axis through the given angle, and the triangles all share
 * point 0.
 */
#include "framework/quarn_engine/ultis/mesh_utility.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using QuarnEngine::Ultis::MeshData;
using QuarnEngine::Ultis::MeshUtility;

TEST(MeshUtilityTest, ArchMeshIsAFanOverOneHundredAndOnePoints) {
    const MeshData mesh = MeshUtility::GenerateArchMesh(2.0f, 90.0f);
    ASSERT_EQ(mesh.vertices.size(), 101u);
    ASSERT_EQ(mesh.normals.size(), 101u);
    ASSERT_EQ(mesh.colors.size(), 101u);

    EXPECT_NEAR(mesh.vertices[0].x, 2.0f, 1e-5f);  // angle 0 on +x
    EXPECT_NEAR(mesh.vertices[0].y, 0.0f, 1e-5f);
    // Point 50 of 0 to 100 is halfway through the 90 degrees, so it sits at 45 degrees, which is
    // 0.7853982 radians.
    EXPECT_NEAR(mesh.vertices[50].x, 2.0f * std::cos(0.7853982f), 1e-5f);
    EXPECT_NEAR(mesh.vertices[50].y, 2.0f * std::sin(0.7853982f), 1e-5f);
    EXPECT_NEAR(mesh.vertices[100].x, 0.0f, 1e-5f);  // turns toward +y
    EXPECT_NEAR(mesh.vertices[100].y, 2.0f, 1e-5f);
    for (const auto& v : mesh.vertices) EXPECT_EQ(v.z, 0.0f);
    for (const auto& n : mesh.normals) EXPECT_EQ(n, platform::Vector3(0, 0, 1));
    for (const auto& c : mesh.colors) EXPECT_EQ(c, platform::Color(1, 1, 1, 1));

    // 99 triangles (0, j-1, j), every index naming one of the points.
    ASSERT_EQ(mesh.triangles.size(), 99u * 3);
    // The loop covers the whole index list: j = 2 checks entries 0 to 2, and j = 100 checks
    // entries 294 to 296, the last of 297.
    for (int j = 2; j <= 100; ++j) {
        const std::size_t t = static_cast<std::size_t>(j - 2) * 3;
        EXPECT_EQ(mesh.triangles[t], 0);
        EXPECT_EQ(mesh.triangles[t + 1], j - 1);
        EXPECT_EQ(mesh.triangles[t + 2], j);
    }
    EXPECT_LT(*std::max_element(mesh.triangles.begin(), mesh.triangles.end()), 101);
}

}  // namespace
