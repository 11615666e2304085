-- Makes the mesh of an egg. Its texture is wrapped around it, with the seam at the back.
local Vector2, Vector3 = VantroEngine.Vector2, VantroEngine.Vector3

local steps = 48 -- Around it, and from end to end.

return function(radius, halfHeight)
    local vertices, uvs, triangles = {}, {}, {}
    for row = 0, steps do
        local height = -math.cos(math.pi * row / steps)
        local width = radius * math.sin(math.pi * row / steps) * (1 - 0.16 * height)
        for column = 0, steps do
            local angle = 2 * math.pi * column / steps
            table.insert(vertices, Vector3(-width * math.sin(angle), halfHeight * height, width * math.cos(angle)))
            table.insert(uvs, Vector2(column / steps, row / steps))
            if row < steps and column < steps then
                local here, above = #vertices - 1, #vertices + steps
                for _, index in ipairs({here, above, above + 1, above + 1, here + 1, here}) do
                    table.insert(triangles, index)
                end
            end
        end
    end

    local mesh = VantroEngine.Mesh()
    mesh.vertices, mesh.uv, mesh.triangles = vertices, uvs, triangles
    mesh:RecalculateNormals()
    return mesh
end
