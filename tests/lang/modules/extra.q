QELTA [Title: "Extra module"]
extra-ran: true
