QELTA [
    Title: "Draw System"
    Name: draw
    Version: 1.1.0
]

draw: native [
    "Renders draw commands onto an image, or a new image of the given size."
    image [image! pair!] "Image to draw on, or the size of a new one"
    commands [block!] "Draw commands"
]
