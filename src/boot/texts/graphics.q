QELTA [
    Title: "Graphics"
    Name: graphics
    Version: 1.3.0
]

; Font families by platform; faces name them in their font objects.
font-serif: "serif"
font-sans-serif: "sans-serif"
font-fixed: "monospace"
