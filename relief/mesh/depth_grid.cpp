// The depth mesher's sampling grid: cap, nearest sampling, 5 by 5 mean filter, grid triangles.
#include <algorithm>
#include <cstddef>

#include "relief/mesh/depth_to_mesh_impl.h"
#include "relief/mesh/relief_log.h"

namespace {

constexpr int kGridCap = 256;
constexpr int kFilterSize = 5;
constexpr int kFilterPad = 2;
constexpr int kFilterArea = kFilterSize * kFilterSize;

}  // namespace

// Scales both sides by one factor so that the longer is at most 256; smaller images keep their
// size. 1024 by 768 gives 0.25 and thus 256 by 192. Fractions are cut off, so 1000 by 10 becomes
// 256 by 2, and a thinner strip can fall below the two rows GenerateMesh needs.
DepthToMeshImpl::GridSize DepthToMeshImpl::GridSizeFor(int width, int height) {
    GridSize grid{width, height};
    const int longer = std::max(width, height);
    if (longer > kGridCap) {
        const float scale = static_cast<float>(kGridCap) / static_cast<float>(longer);
        grid.width = static_cast<int>(scale * static_cast<float>(width));
        grid.height = static_cast<int>(scale * static_cast<float>(height));
    }
    return grid;
}

void DepthToMeshImpl::GenerateMesh(const std::vector<uint8_t> &depth, int width, int height) {
    RK_LOGI("%{public}s enter GenerateMesh.", kLogName);
    // The image and grid sizes are members because DownSample and MeanFilter read them; they must
    // be set before either runs.
    imageWidth = width;
    imageHeight = height;
    const GridSize grid = GridSizeFor(width, height);
    gridWidth = grid.width;
    gridHeight = grid.height;
    triangles.clear();
    vertices.clear();
    // Corner flags below need two rows and two columns of vertices.
    if (gridWidth < 2 || gridHeight < 2 || depth.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
        // Both lists are already empty here, so a refused grid leaves no mesh from an earlier
        // call.
        RK_LOGE("%{public}s the depth grid is too small.", kLogName);
        return;
    }

    std::vector<uint8_t> cells(static_cast<size_t>(gridWidth) * static_cast<size_t>(gridHeight));
    DownSample(cells, depth);
    MeanFilter(cells);

    vertices.reserve(cells.size());
    for (int i = 0; i < gridHeight; ++i) {
        for (int j = 0; j < gridWidth; ++j) {
            Vertex vertex;
            // Image rows run downwards but y runs upwards, so row 0 gets y = gridHeight - 1. The
            // vertex id is i * gridWidth + j, which makes id 0 the top-left corner where
            // EstablishOrderBorder starts its walk. z is the filtered depth, 0 to 255.
            vertex.position = {static_cast<float>(j), static_cast<float>(gridHeight - 1 - i),
                               static_cast<float>(cells[static_cast<size_t>(i) * gridWidth + j])};
            vertices.push_back(vertex);
        }
    }

    triangles.reserve(static_cast<size_t>(gridWidth - 1) * (gridHeight - 1) * 2);
    for (int i = 1; i < gridHeight; ++i) {
        for (int j = 1; j < gridWidth; ++j) {
            // In a grid 4 wide, the first cell has the corners 0, 4, 1 and 5 in the order of these
            // four lines.
            const int upperLeft = (i - 1) * gridWidth + j - 1;
            const int lowerLeft = i * gridWidth + j - 1;
            const int upperRight = (i - 1) * gridWidth + j;
            const int lowerRight = i * gridWidth + j;
            Triangle first;
            // Both triangles of a cell run anticlockwise seen from positive z and share the
            // diagonal from lowerLeft to upperRight. Swapping two ids would turn a face over.
            first.vertexIds = {upperLeft, lowerLeft, upperRight};
            triangles.push_back(first);
            Triangle second;
            second.vertexIds = {upperRight, lowerLeft, lowerRight};
            triangles.push_back(second);
        }
    }

    // Flags both triangles of the four corner cells, relying on the row-by-row push order above. A
    // 4 by 3 grid has 6 triangles per row and 12 in all, so ids 0, 1, 4, 5, 6, 7, 10 and 11 are
    // set. On a 2 by 2 grid the ids coincide and are simply set again.
    const size_t perRow = static_cast<size_t>(2 * (gridWidth - 1));
    const size_t lastRow = perRow * static_cast<size_t>(gridHeight - 2);
    for (size_t id : {size_t{0}, size_t{1}, perRow - 2, perRow - 1, lastRow, lastRow + 1, triangles.size() - 2,
                      triangles.size() - 1}) {
        triangles[id].fixed = true;
    }
}

void DepthToMeshImpl::DownSample(std::vector<uint8_t> &grid, const std::vector<uint8_t> &depth) const {
    // Each axis has its own step because cutting off fractions changes the proportions: 1000 by 10
    // sampled to 256 by 2 steps 3.90625 columns but 5 rows.
    const float rowStep = static_cast<float>(imageHeight) / static_cast<float>(gridHeight);
    const float columnStep = static_cast<float>(imageWidth) / static_cast<float>(gridWidth);
    for (int i = 0; i < gridHeight; ++i) {
        // The clamp keeps float rounding from ever reaching a row past the last one.
        const int row = std::min(static_cast<int>(rowStep * static_cast<float>(i)), imageHeight - 1);
        for (int j = 0; j < gridWidth; ++j) {
            const int column = std::min(static_cast<int>(columnStep * static_cast<float>(j)), imageWidth - 1);
            grid[static_cast<size_t>(i) * gridWidth + j] = depth[static_cast<size_t>(row) * imageWidth + column];
        }
    }
}

void DepthToMeshImpl::MeanFilter(std::vector<uint8_t> &grid) const {
    const int stride = gridWidth + 2 * kFilterPad;
    const int rows = gridHeight + 2 * kFilterPad;
    // Filtering reads from this copy, so results written back to `grid` never feed into a
    // neighbour's mean.
    std::vector<uint8_t> padded(static_cast<size_t>(stride) * static_cast<size_t>(rows), 0);
    auto at = [&padded, stride](int row, int column) -> uint8_t & {
        return padded[static_cast<size_t>(row) * stride + column];
    };
    for (int i = 0; i < gridHeight; ++i) {
        std::copy_n(grid.begin() + static_cast<std::ptrdiff_t>(i) * gridWidth, gridWidth,
                    padded.begin() + static_cast<std::ptrdiff_t>(i + kFilterPad) * stride + kFilterPad);
    }
    // Mirror about the outermost row or column without repeating it. The order matters on grids
    // of fewer than three rows or columns, where a padding row is read before it is filled.
    for (int j = kFilterPad; j < gridWidth + kFilterPad; ++j) {
        // Grid row 0 lies at padded row 2, so rows 1 and 0 take rows 3 and 4. At the bottom the
        // last grid row is gridHeight + 1, and the two rows below it take the two above it.
        at(0, j) = at(4, j);
        at(1, j) = at(3, j);
        at(gridHeight + 2, j) = at(gridHeight, j);
        at(gridHeight + 3, j) = at(gridHeight - 1, j);
    }
    // Runs over the padding rows too, which fills the four corner blocks; the row pass must
    // therefore come first.
    for (int i = 0; i < rows; ++i) {
        at(i, 0) = at(i, 4);
        at(i, 1) = at(i, 3);
        at(i, gridWidth + 2) = at(i, gridWidth);
        at(i, gridWidth + 3) = at(i, gridWidth - 1);
    }
    for (int i = 0; i < gridHeight; ++i) {
        for (int j = 0; j < gridWidth; ++j) {
            // Box corner (i, j) in padded coordinates centres the box on grid cell (i, j), which
            // lies at (i + 2, j + 2). The sum is at most 25 * 255 = 6375, so the quotient fits a
            // byte; the remainder is dropped, and 99 gives 3.
            grid[static_cast<size_t>(i) * gridWidth + j] =
                static_cast<uint8_t>(SumBoxDepth(padded, stride, i, j) / kFilterArea);
        }
    }
}

// `row` and `column` name the top-left cell of the box, not its centre, and the caller must make
// sure that five rows and five columns follow from there.
int DepthToMeshImpl::SumBoxDepth(const std::vector<uint8_t> &data, int stride, int row, int column) {
    int sum = 0;
    for (int i = row; i < row + kFilterSize; ++i) {
        const uint8_t *line = data.data() + static_cast<size_t>(i) * stride + column;
        for (int j = 0; j < kFilterSize; ++j) {
            sum += line[j];
        }
    }
    return sum;
}
